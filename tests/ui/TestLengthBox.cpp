// The "字数" box on the header band of every page, through the real main
// window and the built-in catalogues: where it sits and what it offers, and
// that each choice lists the page's remarks no longer than it allows,
// counted as a teacher counts them, with the keyword field's words too,
// while the facet boxes follow the list as shown.
#include "UiTest.h"
#include "core/Catalogues.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/common/PageDialog.h"
#include "windows/record/DlgTabShido.h"

#include <QAccessible>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>

#include <memory>

using tavik::CatalogueEntry;
using tavik::CPageDialog;
using tavik::CTavikDlg;

namespace {

using uitest::kBoxCount;
using uitest::kOverallTab;
using uitest::kRecordTab;
using uitest::kSubjectTab;

constexpr int kFirstItem = tavik::CDlgTabShido::kFirstItem;
constexpr int kRecordItems = tavik::CDlgTabShido::kItemCount;

const QStringList kChoices{"すべて",    "60字以内",  "80字以内", "100字以内",
                           "120字以内", "150字以内", "200字以内"};

int Characters(const QString &text)
{
    return static_cast<int>(text.toUcs4().size());
}

struct Remark
{
    QString text;
    QString code;
};

// The remarks of a catalogue that `keep` accepts, in catalogue order.
template <typename Keep> QList<Remark> Remarks(tavik::Catalogue catalogue, Keep keep)
{
    QList<Remark> remarks;
    for (const CatalogueEntry &entry : catalogue) {
        const Remark remark{QStringView(entry.text).toString(), QStringView(entry.code).toString()};
        if (keep(remark))
            remarks.append(remark);
    }
    return remarks;
}

} // namespace

class TestLengthBox : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sitsOnTheHeaderBand_data();
    void sitsOnTheHeaderBand();
    void narrowsTheList_data();
    void narrowsTheList();
    void worksWithTheWords();

private:
    QWidget *Page(int tab) const { return m_dlg->Page(tab); }
    QComboBox *LengthBox(int tab) const
    {
        return uitest::Control<QComboBox>(Page(tab), CPageDialog::kLengthBox);
    }
    QString Count(int tab) const { return uitest::LabelText(Page(tab), CPageDialog::kCountLabel); }
    void ClickTab(int tab);
    // The selection of each row: grade 2 mathematics, 成果が表れている生徒向け,
    // 明朗・快活.
    QList<Remark> Select(int tab);
    // Chooses with the keyboard, as a teacher without a mouse does.
    void Choose(int tab, int choice);
    void VerifyShown(int tab, const QList<Remark> &expected);

    std::unique_ptr<CTavikDlg> m_dlg;
};

void TestLengthBox::init()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
}

void TestLengthBox::cleanup()
{
    m_dlg.reset();
}

void TestLengthBox::ClickTab(int tab)
{
    QTabBar *bar = m_dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl)->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QTRY_VERIFY(Page(tab)->isVisible());
}

QList<Remark> TestLengthBox::Select(int tab)
{
    if (tab == kSubjectTab) {
        uitest::Click(uitest::Control(Page(tab), 1004));
        uitest::Click(uitest::Control(Page(tab), 1007));
        return Remarks(tavik::Catalogues::Subject(2),
                       [](const Remark &r) { return r.code.startsWith(QLatin1Char('2')); });
    }
    if (tab == kOverallTab) {
        uitest::Click(uitest::Control(Page(tab), 1003));
        return Remarks(tavik::Catalogues::Overall(),
                       [](const Remark &r) { return r.code.at(0) == QLatin1Char('1'); });
    }
    uitest::Click(uitest::Control(Page(tab), kFirstItem));
    return Remarks(tavik::Catalogues::Record(),
                   [](const Remark &r) { return r.code.at(0) == QLatin1Char('1'); });
}

void TestLengthBox::Choose(int tab, int choice)
{
    QComboBox *box = LengthBox(tab);
    box->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < choice; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->currentText(), kChoices[choice]);
}

void TestLengthBox::VerifyShown(int tab, const QList<Remark> &expected)
{
    QCOMPARE(Count(tab), uitest::CountText(expected.size()));
    QStringList texts;
    for (int k = 0; k < kBoxCount; ++k)
        texts << (k < expected.size() ? expected[k].text : QString());
    QCOMPARE(uitest::BoxTexts(Page(tab)), texts);
}

void TestLengthBox::sitsOnTheHeaderBand_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("subject page") << kSubjectTab;
    QTest::newRow("overall page") << kOverallTab;
    QTest::newRow("record page") << kRecordTab;
}

void TestLengthBox::sitsOnTheHeaderBand()
{
    QFETCH(int, tab);
    ClickTab(tab);
    QComboBox *box = LengthBox(tab);
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, kChoices);
    QCOMPARE(box->currentIndex(), 0);
    QVERIFY(CPageDialog::kHeaderBand.contains(box->geometry()));
    const QRect caption = uitest::Control(Page(tab), CPageDialog::kCountCaption)->geometry();
    const QRect header = uitest::Control(Page(tab), CPageDialog::kHeaderLabel)->geometry();
    QVERIFY(box->geometry().right() < caption.left());
    QVERIFY(box->geometry().left() > header.right());
    // Reached with Tab, and named for assistive technology.
    QCOMPARE(box->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ComboBox);
    QCOMPARE(box->accessibleName(), QStringLiteral("字数"));
    // On Linux a combo box is named by the label that labels it.
    QStringList labels;
    for (const auto &relation : iface->relations(QAccessible::Label))
        labels << relation.first->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{QStringLiteral("字数")});
    // The caption beside it is white on the band.
    QLabel *label = nullptr;
    for (QLabel *candidate : Page(tab)->findChildren<QLabel *>()) {
        if (candidate->buddy() == box)
            label = candidate;
    }
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("字数"));
    QVERIFY(CPageDialog::kHeaderBand.contains(label->geometry()));
    QVERIFY(label->geometry().right() < box->x());
    QVERIFY(label->geometry().left() > header.right());
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
}

void TestLengthBox::narrowsTheList_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("choice");
    QTest::newRow("subject page, 80字以内") << kSubjectTab << 2;
    QTest::newRow("overall page, 80字以内") << kOverallTab << 2;
    QTest::newRow("overall page, 100字以内") << kOverallTab << 3;
    QTest::newRow("record page, 60字以内") << kRecordTab << 1;
}

// Each choice keeps the remarks of the page's selection that are no longer
// than it says, as the notes count them; すべて brings the whole list back.
void TestLengthBox::narrowsTheList()
{
    QFETCH(int, tab);
    QFETCH(int, choice);
    ClickTab(tab);
    const QList<Remark> all = Select(tab);
    const int limit = kChoices[choice].left(kChoices[choice].indexOf(QStringLiteral("字"))).toInt();
    QList<Remark> kept;
    for (const Remark &remark : all) {
        if (Characters(remark.text) <= limit)
            kept.append(remark);
    }
    QVERIFY(!kept.isEmpty() && kept.size() < all.size());
    VerifyShown(tab, all);

    Choose(tab, choice);
    VerifyShown(tab, kept);
    for (int k = 0; k < kBoxCount && k < kept.size(); ++k) {
        const QString note =
            uitest::Control(Page(tab), uitest::kFirstBox + k)->accessibleDescription();
        QVERIFY2(note.left(note.indexOf(QStringLiteral("字"))).toInt() <= limit, qPrintable(note));
    }
    if (tab == kRecordTab) {
        // The item boxes left enabled are those that can narrow the list shown.
        for (int i = 1; i < kRecordItems; ++i) {
            const bool carried = std::any_of(kept.begin(), kept.end(), [i](const Remark &r) {
                return r.code.at(i) == QLatin1Char('1');
            });
            QCOMPARE(uitest::Control(Page(tab), kFirstItem + i)->isEnabled(), carried);
        }
    }

    Choose(tab, 0);
    VerifyShown(tab, all);
}

// The words and the length narrow together; each page keeps its own choice.
void TestLengthBox::worksWithTheWords()
{
    ClickTab(kRecordTab);
    const QList<Remark> all = Select(kRecordTab);
    Choose(kRecordTab, 2);
    auto *field = uitest::Control<QLineEdit>(m_dlg.get(), CTavikDlg::kKeywordField);
    field->setFocus(Qt::MouseFocusReason);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("学級"));
    QApplication::sendEvent(field, &commit);
    QList<Remark> both;
    for (const Remark &remark : all) {
        if (Characters(remark.text) <= 80 && remark.text.contains(QStringLiteral("学級")))
            both.append(remark);
    }
    QVERIFY(!both.isEmpty());
    VerifyShown(kRecordTab, both);

    ClickTab(kOverallTab);
    QCOMPARE(LengthBox(kOverallTab)->currentIndex(), 0);
    ClickTab(kRecordTab);
    QCOMPARE(LengthBox(kRecordTab)->currentIndex(), 2);
    VerifyShown(kRecordTab, both);
}

QTEST_MAIN(TestLengthBox)
#include "TestLengthBox.moc"
