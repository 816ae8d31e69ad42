// The whole job without a mouse, as a teacher who cannot see the screen
// does it: every step by keys alone on the real main window, checked as
// assistive technology hears it (focus, names, labels, and the count spoken
// whenever the list changes).
#include "UiTest.h"
#include "core/Pager.h"
#include "framework/PictureControl.h"
#include "framework/ScrollBar.h"
#include "framework/StaticText.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/common/PageDialog.h"
#include "windows/subject/DlgTabKyoka.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using tavik::CDialog;
using tavik::CPageDialog;
using tavik::CTavikDlg;
using tavik::Pager;
using tavik::PictureControl;

namespace {

constexpr int kMathematicsButton =
    tavik::CDlgTabKyoka::kSubjectButtons[tavik::TopicTables::kMathematics - 1];
constexpr int kMathematicsPanel = 146;
constexpr int kCountLabel = CPageDialog::kCountLabel;
constexpr int kScrollBar = CPageDialog::kScrollBar;

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// What the screen reader is told to speak of the count: the count label
// of a page, a notification named by the count, shown anew. (Qt hands its
// accessibility events only to an active platform, which the offscreen one
// never is; the label reports each one it sends.)
class Spoken : public QObject
{
public:
    QStringList counts;

    void Listen(QWidget *page)
    {
        auto *label = uitest::Control<tavik::StaticText>(page, kCountLabel);
        connect(label, &tavik::StaticText::announced, this, [this, label](const QString &text) {
            QAccessibleInterface *iface = Accessible(label);
            QCOMPARE(iface->role(), QAccessible::Notification);
            QCOMPARE(iface->text(QAccessible::Name), text);
            counts << text;
        });
    }
};

// The label that names a control for assistive technology, trimmed.
QString LabelOf(QAccessibleInterface *iface)
{
    const auto labels = iface->relations(QAccessible::Label);
    return labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name).trimmed();
}

QWidget *Focus()
{
    return QApplication::focusWidget();
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QVERIFY(Focus());
    QTest::keyClick(Focus(), key, modifiers);
}

} // namespace

class TestKeyboardOnly : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void typicalRequest();
    void tabOrder();
    void subjectButtonTakesSpace_data();
    void subjectButtonTakesSpace();
    void focusFrame();
    void socialStudiesOpensOnItsFields();
    void promptHandsFocusOn();
    void countSpokenOnEveryChange_data();
    void countSpokenOnEveryChange();
    void boxesAndScrollBar();
    void boxTextAfterAChange();

private:
    CDialog *Page() const { return m_dlg->Page(uitest::kSubjectTab); }
    QWidget *Control(int id) const { return uitest::Control(Page(), id); }
    CDialog *Panel(int id) const { return uitest::Control<CDialog>(Page(), id); }
    // Tab from the exit button up to `target`, which must be reached.
    void TabTo(QWidget *target);
    // Waits for the count to be spoken and forgets what was spoken.
    void VerifySpoken(const QString &count);

    std::unique_ptr<CTavikDlg> m_dlg;
    std::unique_ptr<Spoken> m_spoken;
};

void TestKeyboardOnly::init()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    // Listen once the window is made, as a screen reader that starts later.
    m_spoken = std::make_unique<Spoken>();
    m_spoken->Listen(Page());
    uitest::Control(m_dlg.get(), CTavikDlg::kExitButton)->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(Focus());
}

void TestKeyboardOnly::cleanup()
{
    m_spoken.reset();
    m_dlg.reset();
    QApplication::clipboard()->clear();
}

void TestKeyboardOnly::TabTo(QWidget *target)
{
    QVERIFY(target);
    for (int i = 0; i < 40 && Focus() != target; ++i)
        Press(Qt::Key_Tab);
    QCOMPARE(Focus(), target);
}

void TestKeyboardOnly::VerifySpoken(const QString &count)
{
    QTRY_VERIFY2(!m_spoken->counts.isEmpty(), qPrintable(count));
    // Several changes in one step are heard once, as they end.
    QCOMPARE(m_spoken->counts, QStringList{count});
    m_spoken->counts.clear();
}

void TestKeyboardOnly::typicalRequest()
{
    // The grade stays at 中学1年. Tab to the mathematics button: a button
    // named by its words.
    QWidget *button = Control(kMathematicsButton);
    TabTo(button);
    QCOMPARE(Accessible(button)->role(), QAccessible::Button);
    QCOMPARE(Accessible(button)->text(QAccessible::Name), QStringLiteral("数学"));
    QVERIFY(m_spoken->counts.isEmpty());

    // Space opens the panel; the focus goes into it, on the main topics,
    // which are labelled by their caption.
    Press(Qt::Key_Space);
    CDialog *panel = Panel(kMathematicsPanel);
    QVERIFY(panel->isVisible());
    auto *combo = uitest::Control<QComboBox>(panel, 1016);
    QTRY_COMPARE(Focus(), combo);
    QCOMPARE(LabelOf(Accessible(combo)), QStringLiteral("大項目"));
    const QString all = uitest::LabelText(Page(), kCountLabel);
    QVERIFY(all != uitest::CountText(0));
    VerifySpoken(all);

    // Down on the closed list chooses the first main topic; the focus goes
    // on to the first sub-topic, heard inside its group "小項目".
    Press(Qt::Key_Down);
    QCOMPARE(combo->currentIndex(), 1);
    auto *first = uitest::Control<QAbstractButton>(panel, 1003);
    QTRY_COMPARE(Focus(), first);
    QVERIFY(first->isVisible() && !first->isChecked());
    QAccessibleInterface *group = Accessible(first)->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("小項目"));
    QCOMPARE(LabelOf(group), QStringLiteral("小項目"));
    QVERIFY(group->indexOfChild(Accessible(first)) == 0);
    const QString topic = uitest::LabelText(Page(), kCountLabel);
    VerifySpoken(topic);

    // Space chooses the sub-topic.
    Press(Qt::Key_Space);
    QVERIFY(first->isChecked());
    QVERIFY(Accessible(first)->state().checked);
    const QString subTopic = uitest::LabelText(Page(), kCountLabel);
    VerifySpoken(subTopic);

    // Tab leaves the group at once and passes the buttons below the panel
    // on its way to the first box, named by its place, with its note.
    auto *box = uitest::Control<QPlainTextEdit>(Page(), uitest::kFirstBox);
    TabTo(box);
    QAccessibleInterface *boxIface = Accessible(box);
    QCOMPARE(boxIface->text(QAccessible::Name), QStringLiteral("文例1"));
    QVERIFY2(boxIface->text(QAccessible::Description).contains(u'字'),
             qPrintable(boxIface->text(QAccessible::Description)));
    // The whole remark, not its first line, is there to be read.
    const QString remark = box->toPlainText();
    QVERIFY(!remark.isEmpty());
    QAccessibleTextInterface *text = boxIface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), remark);

    // Select all and copy: the clipboard holds the remark, and the box's
    // note says it was copied.
    Press(Qt::Key_A, Qt::ControlModifier);
    Press(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), remark);
    QVERIFY2(boxIface->text(QAccessible::Description).contains(QStringLiteral("コピー済み")),
             qPrintable(boxIface->text(QAccessible::Description)));
    // Nothing of this changed the list.
    QVERIFY(m_spoken->counts.isEmpty());
}

void TestKeyboardOnly::tabOrder()
{
    // From "終了": the tabs, the keyword field, the drafts and manual buttons,
    // the grade and the course of study, the subject buttons with the open
    // panel after its own, the filters, the boxes and the scroll bar.
    // Hidden panels are passed over, and so are the radios of a group that
    // are not checked.
    TabTo(Control(kMathematicsButton));
    Press(Qt::Key_Space);
    QTRY_VERIFY(Panel(kMathematicsPanel)->isAncestorOf(Focus()));
    uitest::Control(m_dlg.get(), CTavikDlg::kExitButton)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(Focus(), uitest::Control(m_dlg.get(), CTavikDlg::kExitButton));

    const QList<QWidget *> expected = {
        uitest::Control<tavik::TabControl>(m_dlg.get(), CTavikDlg::kTabControl)->Bar(),
        uitest::Control(m_dlg.get(), CTavikDlg::kKeywordField),
        uitest::Control(m_dlg.get(), CTavikDlg::kDraftsButton),
        uitest::Control(m_dlg.get(), CTavikDlg::kManualButton),
        Control(1003),
        Control(1060),
        Control(1011),
        Control(kMathematicsButton),
        uitest::Control(Panel(kMathematicsPanel), 1016),
        Control(1008),
        Control(1009),
        Control(1010),
        Control(1062),
        Control(1067),
        Control(1037),
        Control(1038),
        Control(1039),
        Control(1040),
        Control(1041),
        Control(kScrollBar),
    };
    for (QWidget *next : expected) {
        Press(Qt::Key_Tab);
        QCOMPARE(Focus(), next);
    }
    // The filter rows are heard as groups named by their captions.
    QCOMPARE(Accessible(Control(1062))->parent()->text(QAccessible::Name), QStringLiteral("観点"));
    QCOMPARE(Accessible(Control(1067))->parent()->text(QAccessible::Name), QStringLiteral("対象"));
}

void TestKeyboardOnly::subjectButtonTakesSpace_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Space presses") << int(Qt::Key_Space) << true;
    // The pages' key filter keeps these from doing anything.
    QTest::newRow("Return does nothing") << int(Qt::Key_Return) << false;
    QTest::newRow("Escape does nothing") << int(Qt::Key_Escape) << false;
}

void TestKeyboardOnly::subjectButtonTakesSpace()
{
    QFETCH(int, key);
    QFETCH(bool, opens);

    QWidget *button = Control(kMathematicsButton);
    const int home = Control(1008)->y();
    TabTo(button);
    QTest::keyClick(button, Qt::Key(key));
    QCOMPARE(Panel(kMathematicsPanel)->isVisible(), opens);
    // As a click does: the buttons below the panel moved.
    QCOMPARE(Control(1008)->y(), opens ? 349 : home);
    QVERIFY(m_dlg->isVisible());
}

void TestKeyboardOnly::focusFrame()
{
    // A click leaves the focus where it was; Tab brings it, and a frame
    // shows it on the picture's own bar.
    auto *button = uitest::Control<PictureControl>(Page(), 1011);
    QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    const QImage without = button->grab().toImage();
    TabTo(button);
    const QImage with = button->grab().toImage();
    const int inset = PictureControl::kFocusFrameWidth / 2;
    const QColor frame = button->palette().color(QPalette::Highlight);
    QCOMPARE(QColor(with.pixel(with.width() / 2, inset)), frame);
    QVERIFY(QColor(without.pixel(without.width() / 2, inset)) != frame);
}

void TestKeyboardOnly::socialStudiesOpensOnItsFields()
{
    // Social studies begins with its field radios, heard as the group
    // "分野"; the checked field takes the focus.
    TabTo(Control(1009));
    Press(Qt::Key_Space);
    CDialog *panel = Panel(151);
    auto *field = uitest::Control<QAbstractButton>(panel, 1007);
    QTRY_COMPARE(Focus(), field);
    QVERIFY(field->isChecked());
    QAccessibleInterface *group = Accessible(field)->parent();
    QCOMPARE(group->role(), QAccessible::Grouping);
    QCOMPARE(group->text(QAccessible::Name), QStringLiteral("分野"));
    QCOMPARE(group->childCount(), 3);
    QCOMPARE(LabelOf(Accessible(uitest::Control(panel, 1016))), QStringLiteral("大項目"));
}

void TestKeyboardOnly::promptHandsFocusOn()
{
    // English is the last subject: with no sub-topics to go on to, the
    // prompt hands the focus on to where Tab goes from the list.
    TabTo(Control(1010));
    Press(Qt::Key_Space);
    auto *combo = uitest::Control<QComboBox>(Panel(147), 1016);
    QTRY_COMPARE(Focus(), combo);
    Press(Qt::Key_Tab);
    QWidget *next = Focus();
    QVERIFY(next != combo && !Panel(147)->isAncestorOf(next));

    Press(Qt::Key_Tab, Qt::ShiftModifier);
    QTRY_COMPARE(Focus(), combo);
    Press(Qt::Key_Down);
    QTRY_VERIFY(Focus() != combo);
    combo->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(Focus(), combo);
    Press(Qt::Key_Up);
    QCOMPARE(combo->currentIndex(), 0);
    QTRY_COMPARE(Focus(), next);
}

void TestKeyboardOnly::countSpokenOnEveryChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a grade") << "grade";
    QTest::newRow("the keyword words") << "words";
    QTest::newRow("another tab") << "tab";
}

void TestKeyboardOnly::countSpokenOnEveryChange()
{
    QFETCH(QString, change);
    TabTo(Control(kMathematicsButton));
    Press(Qt::Key_Space);
    VerifySpoken(uitest::LabelText(Page(), kCountLabel));

    CDialog *shown = static_cast<CDialog *>(Page());
    if (change == QLatin1String("grade")) {
        // Arrows move the check within the grade group.
        Control(1003)->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(Focus(), Control(1003));
        Press(Qt::Key_Right);
        QVERIFY(uitest::Control<QAbstractButton>(Page(), 1004)->isChecked());
    } else if (change == QLatin1String("words")) {
        auto *field = uitest::Control<QLineEdit>(m_dlg.get(), CTavikDlg::kKeywordField);
        TabTo(field);
        QTest::keyClicks(field, QStringLiteral("x"));
    } else {
        TabTo(uitest::Control<tavik::TabControl>(m_dlg.get(), CTavikDlg::kTabControl)->Bar());
        Press(Qt::Key_Right);
        // The page is made as it is first shown; its count is spoken after.
        shown = m_dlg->Page(uitest::kOverallTab);
        m_spoken->Listen(shown);
        QVERIFY(shown->isVisible());
    }
    const QString count = uitest::LabelText(shown, kCountLabel);
    QTRY_VERIFY(!m_spoken->counts.isEmpty());
    QCOMPARE(m_spoken->counts.last(), count);
}

void TestKeyboardOnly::boxesAndScrollBar()
{
    TabTo(Control(kMathematicsButton));
    Press(Qt::Key_Space);
    auto *page = static_cast<CPageDialog *>(Page());
    VerifySpoken(uitest::LabelText(page, kCountLabel));
    for (int k = 0; k < uitest::kBoxCount; ++k)
        QCOMPARE(Accessible(Control(uitest::kFirstBox + k))->text(QAccessible::Name),
                 QStringLiteral("文例%1").arg(k + 1));

    // The scroll bar says where the list stands, counting from 1.
    auto *bar = uitest::Control<QScrollBar>(page, kScrollBar);
    QVERIFY(bar->isEnabled());
    const int count = uitest::LabelText(page, kCountLabel).section(u' ', 0, 0).toInt();
    QAccessibleInterface *iface = Accessible(bar);
    QCOMPARE(iface->role(), QAccessible::ScrollBar);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("文例の位置"));
    QAccessibleValueInterface *value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 1);
    QCOMPARE(value->minimumValue().toInt(), 1);
    QCOMPARE(value->maximumValue().toInt(), count - Pager::kPageSize + 1);
    QCOMPARE(iface->text(QAccessible::Description),
             QStringView(Pager::PlaceText(0, count)).toString());

    TabTo(bar);
    Press(Qt::Key_PageDown);
    QCOMPARE(bar->value(), 5);
    QCOMPARE(value->currentValue().toInt(), 6);
    QCOMPARE(iface->text(QAccessible::Description),
             QStringView(Pager::PlaceText(5, count)).toString());
    // Set from assistive technology, the list moves as a drag would.
    const QStringList before = uitest::BoxTexts(page);
    value->setCurrentValue(3);
    QCOMPARE(bar->value(), 2);
    QCOMPARE(uitest::BoxTexts(page).mid(3), before.mid(0, 2));
    // Scrolling is no new list.
    QVERIFY(m_spoken->counts.isEmpty());
}

void TestKeyboardOnly::boxTextAfterAChange()
{
    // A reader keeps offsets into what a box showed (a flat review of the
    // window) and asks with them after the list changed: it gets what is
    // there now, and Qt is never handed a place past the end of the text.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("out of range")));
    TabTo(Control(kMathematicsButton));
    Press(Qt::Key_Space);
    auto *box = uitest::Control<QPlainTextEdit>(Page(), uitest::kFirstBox);
    QAccessibleTextInterface *text = Accessible(box)->textInterface();
    const int before = text->characterCount();
    QVERIFY(before > 20);

    auto *field = uitest::Control<QLineEdit>(m_dlg.get(), CTavikDlg::kKeywordField);
    TabTo(field);
    QTest::keyClicks(field, QStringLiteral("zzz"));
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(text->characterCount(), 0);
    QCOMPARE(text->text(before - 10, before), QString());
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(before, QAccessible::LineBoundary, &start, &end), QString());

    // The remark is one line, however it wraps on screen.
    field->clear();
    const QString remark = box->toPlainText();
    QVERIFY(!remark.isEmpty());
    QCOMPARE(text->textAtOffset(remark.size() / 2, QAccessible::LineBoundary, &start, &end),
             remark);
    QCOMPARE(start, 0);
    QCOMPARE(end, remark.size());
}

QTEST_MAIN(TestKeyboardOnly)
#include "TestKeyboardOnly.moc"
