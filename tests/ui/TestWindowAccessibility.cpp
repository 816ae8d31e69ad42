// What assistive technology learns of the real main window: the roles,
// names and states of its controls, and that pressing a radio or a subject
// button through its accessible action does what a click does (the manual
// button's press is tested with its clicks).
#include "UiTest.h"
#include "framework/CheckBox.h"
#include "framework/PictureControl.h"
#include "framework/RadioButton.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/subject/DlgKyokaPanel.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <memory>

using tavik::CDialog;
using tavik::CDlgKyokaPanel;
using tavik::CheckBox;
using tavik::CTavikDlg;
using tavik::PictureControl;
using tavik::RadioButton;
using tavik::TabControl;

namespace {

QAccessibleInterface *Accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList Actions(QAccessibleInterface *iface)
{
    QAccessibleActionInterface *actions = iface->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// Presses through the accessible action, as a screen reader or switch does.
void Press(QObject *object)
{
    QAccessibleInterface *iface = Accessible(object);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

} // namespace

class TestWindowAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void mainWindowIsNamedDialog();
    void tabsKeepTheirNames();
    void radiosAreRadioButtons();
    void checkBoxesAreCheckBoxes();
    void picturesAreButtonsOrGraphics_data();
    void picturesAreButtonsOrGraphics();
    void pressOpensSubject();

private:
    template <typename T = QWidget> T *Find(const QWidget *parent, int id) const
    {
        return uitest::Control<T>(parent, id);
    }

    std::unique_ptr<CTavikDlg> m_dlg;
};

void TestWindowAccessibility::init()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
    // The second and third pages are made when first shown; every page is
    // shown once here, so that all controls are there to be asked.
    for (int i : {1, 2, 0})
        m_dlg->ShowPage(i);
}

void TestWindowAccessibility::cleanup()
{
    m_dlg.reset();
}

void TestWindowAccessibility::mainWindowIsNamedDialog()
{
    QAccessibleInterface *window = Accessible(m_dlg.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Tavik"));
    // The pages inside it are no dialogs of their own.
    for (int i = 0; i < 3; ++i)
        QVERIFY(Accessible(m_dlg->Page(i))->role() != QAccessible::Dialog);
}

void TestWindowAccessibility::tabsKeepTheirNames()
{
    QTabBar *bar = Find<TabControl>(m_dlg.get(), CTavikDlg::kTabControl)->Bar();
    QAccessibleInterface *tabs = Accessible(bar);
    QVERIFY(tabs);
    QCOMPARE(tabs->role(), QAccessible::PageTabList);
    // The bar's scroll buttons follow the tabs.
    QVERIFY(tabs->childCount() >= 3);
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *tab = tabs->child(i);
        QCOMPARE(tab->role(), QAccessible::PageTab);
        QCOMPARE(tab->text(QAccessible::Name).trimmed(), CTavikDlg::TabCaption(i).trimmed());
    }
}

void TestWindowAccessibility::radiosAreRadioButtons()
{
    // Every radio of every page and panel, hidden sub-topics included.
    const QList<RadioButton *> radios = m_dlg->findChildren<RadioButton *>();
    QVERIFY(radios.size() > 40);
    for (RadioButton *radio : radios) {
        QAccessibleInterface *iface = Accessible(radio);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        // The subject page's two すべて radios also name their row.
        const bool subjectPage = radio->parentWidget() == m_dlg->Page(0);
        const int id = radio->objectName().toInt();
        const QString name = subjectPage && id == 1062   ? QStringLiteral("観点：すべて")
                             : subjectPage && id == 1067 ? QStringLiteral("対象：すべて")
                                                         : radio->text();
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->state().checkable);
        QCOMPARE(bool(iface->state().checked), radio->isChecked());
    }

    // The checked state follows a click, and the radio's press is a click
    // that the page hears of.
    CDialog *page = m_dlg->Page(0);
    auto *first = Find<RadioButton>(page, 1003);
    auto *second = Find<RadioButton>(page, 1004);
    QVERIFY(Accessible(first)->state().checked);
    QVERIFY(!Accessible(second)->state().checked);
    QTest::mouseClick(second, Qt::LeftButton, {}, second->rect().center());
    QVERIFY(!Accessible(first)->state().checked);
    QVERIFY(Accessible(second)->state().checked);

    auto *science = Find<CDlgKyokaPanel>(page, 150);
    QCOMPARE(science->m_nGrade, 1);
    Press(first);
    QVERIFY(first->isChecked());
    QVERIFY(!second->isChecked());
    // The page wrote the new grade into its panels.
    QCOMPARE(science->m_nGrade, 0);
}

void TestWindowAccessibility::checkBoxesAreCheckBoxes()
{
    const QList<CheckBox *> boxes = m_dlg->findChildren<CheckBox *>();
    QVERIFY(boxes.size() >= 21);
    // The quality boxes start disabled; the record page's items do not.
    CheckBox *ticked = m_dlg->Page(2)->findChildren<CheckBox *>().front();
    QVERIFY(ticked->isEnabled());
    ticked->click();
    for (CheckBox *box : boxes) {
        QAccessibleInterface *iface = Accessible(box);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), box->text());
        QCOMPARE(bool(iface->state().checked), box->isChecked());
    }
    QVERIFY(Accessible(ticked)->state().checked);
}

void TestWindowAccessibility::picturesAreButtonsOrGraphics_data()
{
    QTest::addColumn<int>("page"); // -1: the main window itself
    QTest::addColumn<int>("id");   // -1: find it by its name
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("button");

    QTest::newRow("manual button") << -1 << 1037 << "このソフトの使い方" << true;
    QTest::newRow("国語") << 0 << 1011 << "国語" << true;
    QTest::newRow("数学") << 0 << 1007 << "数学" << true;
    QTest::newRow("理科") << 0 << 1008 << "理科" << true;
    QTest::newRow("社会") << 0 << 1009 << "社会" << true;
    QTest::newRow("英語") << 0 << 1010 << "英語" << true;
    QTest::newRow("heading 学年") << 0 << -1 << "学年" << false;
    QTest::newRow("heading on the overall page") << 1 << -1 << "学習についての文例" << false;
    QTest::newRow("record page title") << 2 << -1 << "指導要録・調査書所見文例" << false;
    QTest::newRow("heading on the record page") << 2 << -1 << "その他の項目" << false;
}

void TestWindowAccessibility::picturesAreButtonsOrGraphics()
{
    QFETCH(int, page);
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(bool, button);

    QWidget *parent = page < 0 ? static_cast<QWidget *>(m_dlg.get()) : m_dlg->Page(page);
    PictureControl *picture = nullptr;
    if (id >= 0) {
        picture = Find<PictureControl>(parent, id);
    } else {
        for (auto *candidate : parent->findChildren<PictureControl *>(Qt::FindDirectChildrenOnly)) {
            if (Accessible(candidate)->text(QAccessible::Name) == name)
                picture = candidate;
        }
    }
    QVERIFY(picture);
    QAccessibleInterface *iface = Accessible(picture);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->role(), button ? QAccessible::Button : QAccessible::Graphic);
    QCOMPARE(Actions(iface).contains(QAccessibleActionInterface::pressAction()), button);
}

void TestWindowAccessibility::pressOpensSubject()
{
    // The press does what a click on the picture does: the panel opens
    // under its button and the list shows the subject's sentences.
    CDialog *page = m_dlg->Page(0);
    QWidget *panel = Find(page, 146);
    QVERIFY(!panel->isVisible());
    Press(Find(page, 1007));
    QVERIFY(panel->isVisible());
    QCOMPARE(Find(page, 1008)->y(), 349);
    QVERIFY(Find<QLabel>(page, 1035)->text() != QStringLiteral("0 件"));
}

QTEST_MAIN(TestWindowAccessibility)
#include "TestWindowAccessibility.moc"
