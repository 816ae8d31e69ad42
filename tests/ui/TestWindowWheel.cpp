// The mouse wheel over every part of the real main window. The subject page
// is shown with the mathematics panel open on a main topic and its list
// scrolled a few entries down; a wheel message then arrives over one
// receiver, as the window system delivers it, and the test checks the page
// shown, the first entry and the main-topic choice.
#include "UiTest.h"
#include "windows/app/TavikDlg.h"
#include "framework/PictureControl.h"
#include "framework/TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <memory>

using tavik::CDialog;
using tavik::CTavikDlg;
using tavik::PictureControl;
using tavik::TabControl;

namespace {

using uitest::kBoxCount;

constexpr int kMathematicsButton = 1007;
constexpr int kMathematicsPanel = 146;
// A first-year main topic with sub-topics and a list of many entries; the
// topics before and after it have lists of their own.
constexpr int kTopic = 2;
// The list is scrolled here before the wheel turns, so that it can move
// both ways.
constexpr int kFirst = 3;

enum class Receiver
{
    TabStrip,
    ExitButton,
    ManualButton,
    PageSurface,
    GradeRadio,
    SubjectButton,
    Heading,
    PanelBackground,
    PanelLabel,
    SubTopicRadio,
    PanelFrame,
    TopicCombo,
    FocusedTopicCombo,
    SentenceBox,
    SentenceBoxBar,
    ScrollBar,
};

// What a vertical turn over the receiver does.
enum class Effect
{
    Nothing,   // a control of the main window itself
    MovesList, // anything on the page, one entry per message
    NextTopic, // the main-topic list, while it has the keyboard focus
};

} // namespace

class TestWindowWheel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void turnsWheel_data();
    void turnsWheel();

private:
    template <typename T = QWidget> T *Find(const QWidget *parent, int id) const
    {
        return uitest::Control<T>(parent, id);
    }
    CDialog *Page() const { return m_dlg->Page(0); }
    QWidget *Panel() const { return Find(Page(), kMathematicsPanel); }
    QComboBox *Combo() const { return Find<QComboBox>(Panel(), 1016); }
    QScrollBar *Bar() const { return Find<QScrollBar>(Page(), 1033); }
    QPlainTextEdit *Box(int k) const { return Find<QPlainTextEdit>(Page(), 1037 + k); }
    QStringList BoxTexts() const;
    // The widget and the point in it over which the wheel turns.
    std::pair<QWidget *, QPoint> Locate(Receiver receiver);
    // Delivers a wheel message as the window system does: to the innermost
    // widget under the pointer, from where it climbs while no one takes it.
    void TurnWheel(QWidget *over, QPoint pos, QPoint angle, QPoint pixels);

    std::unique_ptr<CTavikDlg> m_dlg;
    std::function<void(const QUrl &)> m_openUrl;
    int m_opened = 0;
};

void TestWindowWheel::init()
{
    m_openUrl = CTavikDlg::s_openUrl;
    m_opened = 0;
    CTavikDlg::s_openUrl = [this](const QUrl &) { ++m_opened; };

    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));

    // 中学1年 is checked from the start.
    QWidget *mathematics = Find(Page(), kMathematicsButton);
    QTest::mouseClick(mathematics, Qt::LeftButton, {}, mathematics->rect().center());
    QTRY_VERIFY(Panel()->isVisible());
    // The popup cannot be clicked offscreen: the test chooses the entry
    // and reports the choice as the popup does.
    Combo()->setCurrentIndex(kTopic);
    emit Combo()->activated(kTopic);
    QVERIFY(!Combo()->hasFocus());
    QVERIFY(Find(Panel(), 1003)->isVisible());
    QVERIFY(Bar()->maximum() > kFirst + 1);
    for (int i = 0; i < kFirst; ++i)
        Bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(Bar()->value(), kFirst);
}

void TestWindowWheel::cleanup()
{
    m_dlg.reset();
    CTavikDlg::s_openUrl = m_openUrl;
}

QStringList TestWindowWheel::BoxTexts() const
{
    QStringList texts;
    for (int k = 0; k < kBoxCount; ++k)
        texts << Box(k)->toPlainText();
    return texts;
}

std::pair<QWidget *, QPoint> TestWindowWheel::Locate(Receiver receiver)
{
    const auto centre = [](QWidget *widget) { return std::pair(widget, widget->rect().center()); };
    switch (receiver) {
    case Receiver::TabStrip: {
        // Over the second tab, where a turn towards the user would lead.
        QTabBar *bar = Find<TabControl>(m_dlg.get(), CTavikDlg::kTabControl)->Bar();
        return {bar, bar->tabRect(1).center()};
    }
    case Receiver::ExitButton:
        return centre(Find(m_dlg.get(), CTavikDlg::kExitButton));
    case Receiver::ManualButton:
        return centre(Find(m_dlg.get(), CTavikDlg::kManualButton));
    case Receiver::PageSurface:
        // The left column below the last subject button.
        return {Page(), QPoint(140, 560)};
    case Receiver::GradeRadio:
        return centre(Find(Page(), 1004));
    case Receiver::SubjectButton:
        return centre(Find(Page(), 1011));
    case Receiver::Heading:
        // The picture 学年 above the grade radios.
        return {Page(), QPoint(20, 15)};
    case Receiver::PanelBackground:
        return {Panel(), QPoint(1, 100)};
    case Receiver::PanelLabel:
        return centre(Find(Panel(), 1038));
    case Receiver::SubTopicRadio:
        return centre(Find(Panel(), 1003));
    case Receiver::PanelFrame:
        // Inside the white box, below the last radio.
        return {Panel(), QPoint(150, 195)};
    case Receiver::TopicCombo:
        return centre(Combo());
    case Receiver::FocusedTopicCombo:
        // As by the keyboard; a click would open the popup.
        Combo()->setFocus(Qt::TabFocusReason);
        return centre(Combo());
    case Receiver::SentenceBox:
        return centre(Box(2));
    case Receiver::SentenceBoxBar:
        return centre(Box(2)->verticalScrollBar());
    case Receiver::ScrollBar:
        return centre(Bar());
    }
    return {nullptr, QPoint()};
}

void TestWindowWheel::TurnWheel(QWidget *over, QPoint pos, QPoint angle, QPoint pixels)
{
    QWidget *window = m_dlg.get();
    const QPoint inWindow = over->mapTo(window, pos);
    QWidget *receiver = window->childAt(inWindow);
    if (!receiver)
        receiver = window;
    QVERIFY2(receiver == over || over->isAncestorOf(receiver),
             qPrintable(QStringLiteral("the pointer is over %1 %2")
                            .arg(receiver->metaObject()->className(), receiver->objectName())));
    QWheelEvent wheel(receiver->mapFrom(window, inWindow), window->mapToGlobal(inWindow), pixels,
                      angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() would mark it as sent by the program, which stays where
    // it is sent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(receiver, &wheel);
}

void TestWindowWheel::turnsWheel_data()
{
    QTest::addColumn<Receiver>("receiver");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("topic");

    const struct
    {
        const char *name;
        Receiver receiver;
        Effect effect;
    } receivers[] = {
        {"tab strip", Receiver::TabStrip, Effect::Nothing},
        {"exit button", Receiver::ExitButton, Effect::Nothing},
        {"manual button", Receiver::ManualButton, Effect::Nothing},
        {"page's left column", Receiver::PageSurface, Effect::MovesList},
        {"grade radio", Receiver::GradeRadio, Effect::MovesList},
        {"subject button", Receiver::SubjectButton, Effect::MovesList},
        {"heading", Receiver::Heading, Effect::MovesList},
        {"panel background", Receiver::PanelBackground, Effect::MovesList},
        {"panel label", Receiver::PanelLabel, Effect::MovesList},
        {"sub-topic radio", Receiver::SubTopicRadio, Effect::MovesList},
        {"panel frame", Receiver::PanelFrame, Effect::MovesList},
        {"main-topic list", Receiver::TopicCombo, Effect::MovesList},
        {"focused main-topic list", Receiver::FocusedTopicCombo, Effect::NextTopic},
        {"sentence box", Receiver::SentenceBox, Effect::MovesList},
        {"sentence box's own scroll bar", Receiver::SentenceBoxBar, Effect::MovesList},
        {"scroll bar", Receiver::ScrollBar, Effect::MovesList},
    };
    const struct
    {
        const char *name;
        QPoint angle;
        QPoint pixels;
        int step; // +1 towards the user, -1 away, 0 sideways
    } turns[] = {
        {"down", QPoint(0, -120), QPoint(), 1},
        {"up", QPoint(0, 120), QPoint(), -1},
        {"sideways", QPoint(-120, 0), QPoint(), 0},
        // A touchpad swipe is never quite level.
        {"sideways swipe", QPoint(-96, 8), QPoint(-48, 4), 0},
    };
    for (const auto &r : receivers) {
        for (const auto &t : turns) {
            int first = kFirst;
            int topic = kTopic;
            if (r.effect == Effect::MovesList)
                first += t.step;
            // A new main topic shows its list from the top.
            if (r.effect == Effect::NextTopic && t.step != 0) {
                first = 0;
                topic += t.step;
            }
            QTest::addRow("%s over the %s", t.name, r.name)
                << r.receiver << t.angle << t.pixels << first << topic;
        }
    }
}

void TestWindowWheel::turnsWheel()
{
    QFETCH(Receiver, receiver);
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(int, first);
    QFETCH(int, topic);

    const QStringList before = BoxTexts();
    const QString countBefore = Find<QLabel>(Page(), 1035)->text();
    const auto [over, pos] = Locate(receiver);
    QVERIFY(over && over->isVisible());
    TurnWheel(over, pos, angle, pixels);
    if (QTest::currentTestFailed())
        return;

    auto *tabs = Find<TabControl>(m_dlg.get(), CTavikDlg::kTabControl);
    QCOMPARE(tabs->GetCurSel(), 0);
    QVERIFY(Page()->isVisible());
    QVERIFY(!m_dlg->Page(1)->isVisible());
    QVERIFY(!m_dlg->Page(2)->isVisible());
    QVERIFY(Panel()->isVisible());
    QCOMPARE(Combo()->currentIndex(), topic);
    QCOMPARE(Bar()->value(), first);
    QCOMPARE(m_opened, 0);

    const QStringList after = BoxTexts();
    // The five boxes show the window from the first entry: what stayed in
    // view moved by as many boxes as the list moved.
    if (topic == kTopic) {
        QCOMPARE(Find<QLabel>(Page(), 1035)->text(), countBefore);
        const int moved = first - kFirst;
        for (int k = 0; k < kBoxCount; ++k) {
            if (k + moved >= 0 && k + moved < kBoxCount)
                QCOMPARE(after[k], before[k + moved]);
        }
    } else {
        // The list of the new main topic, from its top.
        QVERIFY(!before.contains(after[0]));
        // The choice took the focus away, so that the next turn moves the list.
        QVERIFY(!Combo()->hasFocus());
    }
    // No box scrolled its own text.
    for (int k = 0; k < kBoxCount; ++k)
        QCOMPARE(Box(k)->verticalScrollBar()->value(), 0);
}

QTEST_MAIN(TestWindowWheel)
#include "TestWindowWheel.moc"
