// The sentence area through its real widgets: a page built on the record
// page's template shows fixture lists of known length, and the test scrolls
// with keys, scroll actions, the thumb and the wheel, clicks the page and
// double-clicks a sentence box, and tries to change a remark every way a
// keyboard or an input method could.
#include "UiTest.h"
#include "core/MatchList.h"
#include "framework/DataExchange.h"
#include "windows/common/PageDialog.h"
#include "windows/templates/Templates.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using tavik::CatalogueEntry;
using tavik::CDataExchange;
using tavik::CPageDialog;
using tavik::CtlColor;
using tavik::MatchList;
using tavik::Templates;

namespace {

// Every fixture entry shares this one code string, because the tests in this file read only the
// entry texts.
constexpr std::u16string_view kCode = u"0000000000000000";

// Japanese sentences. Those in boxes 1037 and 1041 carry English words:
// the edit's own double-click stops at spaces and ASCII punctuation, so
// there it selects only a part of the sentence.
constexpr CatalogueEntry kEntries[] = {
    {u"一番：○○さんは、英語の授業で \"Good morning!\" と元気にあいさつしました。", kCode},
    {u"二番：○○さんは、係の仕事を責任をもってやり遂げました。", kCode},
    {u"三番：○○さんは、友達の意見をよく聞き、協力して活動しました。", kCode},
    {u"四番：○○さんは、毎日の家庭学習を欠かさず続けました。", kCode},
    {u"五番：○○さんは、ALT の先生と English で進んで会話しました。", kCode},
    {u"六番：○○さんは、清掃活動に進んで取り組みました。", kCode},
    {u"七番：○○さんは、学級の話し合いで進んで意見を述べました。", kCode},
    {u"八番：○○さんは、提出物を期限までにきちんと出しました。", kCode},
    {u"九番：○○さんは、困っている友達に声をかけていました。", kCode},
    {u"十番：○○さんは、行事の準備に最後まで熱心に取り組みました。", kCode},
    {u"十一番：○○さんは、読書に親しみ、語彙を豊かにしました。", kCode},
    {u"十二番：○○さんは、あいさつを欠かさず明るく過ごしました。", kCode},
};
// There are twelve entries, so with five boxes the scroll range of the full list runs from 0 to 7.
constexpr int kEntryCount = static_cast<int>(std::size(kEntries));

// Gives the fixture text as a QString, so it can be compared with what the boxes and the clipboard
// hold.
QString EntryText(int i)
{
    return QStringView(kEntries[i].text).toString();
}

// A page with nothing but the sentence area, as the three pages build it.
class SentencePage : public CPageDialog
{
public:
    // The page is built on the record page's template with its own background colour, so the
    // sentence area keeps that template's layout and control ids.
    SentencePage() : CPageDialog(Templates::Get(Templates::kRecordPage), QColor(255, 204, 221)) {}

    // Exposing the scroll bar lets init check that the control found by id is the very scroll bar
    // the page keeps.
    QScrollBar *ScrollBar() const { return m_scrollBar; }
    // Every first entry that scrolling reported, in order.
    std::vector<int> m_firstEntries;

protected:
    // Only the sentence area takes part in data exchange on this page.
    void DoDataExchange(CDataExchange &dx) override { ExchangeSentenceArea(dx); }
    // The base set-up runs first, and the sentence area is initialised after it.
    bool OnInitDialog() override
    {
        CPageDialog::OnInitDialog();
        InitSentenceArea();
        return true;
    }
    // Every control takes its colours from the shared sentence-area rule, called with an empty
    // second argument.
    CtlColor OnCtlColor(QWidget *control) override { return SentenceAreaColor(control, {}); }
    void OnPaint(QPainter &painter) override { PaintPanelAndHeader(painter); }
    // Every scroll report is recorded, so that a test can tell a real scroll, which reports once,
    // from the showing of a list, which must report nothing.
    void OnFirstEntryChanged(int first) override { m_firstEntries.push_back(first); }
};

// Key sends a key to the focused scroll bar, while Action calls triggerAction on the bar directly
// and bypasses key handling.
enum class Input
{
    Key,
    Action,
};

// How text might be put into a sentence box.
enum class Typing
{
    // Keys types letters and then presses Backspace, Delete, Ctrl+X and Return. Paste puts kana on
    // the clipboard and tries Ctrl+V and Shift+Insert. Commit sends a committed string, and
    // Preedit sends composing text only.
    Keys,
    Paste,
    Commit,
    Preedit,
    // An input method commits what it has to whatever holds the focus, as
    // one does when the focus moves on with kana left unconverted.
    PreeditThenCommit,
    // This is a commit whose replacement range covers text on both sides of the cursor, sent after
    // a double-click has selected part of the remark.
    ReplacingCommit,
};

// Selects which widget first receives the wheel event in turnsWheel.
enum class WheelTarget
{
    SentenceBox,
    Page,
    ScrollBar,
};

} // namespace

// init builds a fresh page for each test function and waits until it is active, so focus and key
// tests start from a shown, active window. cleanup destroys the page.
class TestSentenceArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmpty();
    void showsMatchList_data();
    void showsMatchList();
    void replacesLongerList_data();
    void replacesLongerList();
    void scrolls_data();
    void scrolls();
    void followsThumb();
    void turnsWheel_data();
    void turnsWheel();
    void givesScrollBarFocusOnClick_data();
    void givesScrollBarFocusOnClick();
    void selectsWholeSentence_data();
    void selectsWholeSentence();
    void refusesTyping_data();
    void refusesTyping();
    void turnsInputMethodsOff();

private:
    QPlainTextEdit *Box(int k) const
    {
        // k runs from 0 to kBoxCount - 1 and is counted from the first box's id.
        return uitest::Control<QPlainTextEdit>(m_page.get(), CPageDialog::kFirstBox + k);
    }
    QLabel *CountLabel() const
    {
        return uitest::Control<QLabel>(m_page.get(), CPageDialog::kCountLabel);
    }
    QScrollBar *Bar() const
    {
        return uitest::Control<QScrollBar>(m_page.get(), CPageDialog::kScrollBar);
    }
    // Shows the first `count` fixture entries from `start`.
    int Show(MatchList &list, int count, int start);
    // Each box holds the entry `first` + k, or nothing past the count.
    void VerifyWindow(int first, int count);

    std::unique_ptr<SentencePage> m_page;
    // A second list lets replacesLongerList show another list object after the first one, and
    // check that nothing of the old list remains.
    MatchList m_list;
    MatchList m_otherList;
};

void TestSentenceArea::init()
{
    // The lists are members and outlive each test function, so they are emptied before each new
    // page is built.
    m_list.Clear();
    m_otherList.Clear();
    m_page = std::make_unique<SentencePage>();
    QVERIFY(m_page->Create(nullptr));
    m_page->show();
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
    // Every control is checked once here, so that later tests can use the lookups without null
    // checks.
    QVERIFY(Bar());
    QVERIFY(Bar() == m_page->ScrollBar());
    QVERIFY(CountLabel());
    for (int k = 0; k < CPageDialog::kBoxCount; ++k)
        QVERIFY(Box(k));
}

void TestSentenceArea::cleanup()
{
    m_page.reset();
}

// Refills list with the first count fixture entries and returns what ShowMatchList returns, which
// is the first entry actually shown. A start past the end comes back clamped, so six entries asked
// from 9 give 1.
int TestSentenceArea::Show(MatchList &list, int count, int start)
{
    list.Clear();
    for (int i = 0; i < count; ++i)
        list.Append(kEntries[i]);
    return m_page->ShowMatchList(list, start);
}

// The scroll bar's value must equal first. Box k then holds entry first + k, or is blank when that
// index reaches count; with first 7 and count 12, the boxes show entries 7 to 11.
void TestSentenceArea::VerifyWindow(int first, int count)
{
    QCOMPARE(Bar()->value(), first);
    for (int k = 0; k < CPageDialog::kBoxCount; ++k) {
        const QString expected = first + k < count ? EntryText(first + k) : QString();
        QCOMPARE(Box(k)->toPlainText(), expected);
    }
}

void TestSentenceArea::startsEmpty()
{
    QCOMPARE(CountLabel()->text(), QStringLiteral("0 件"));
    QVERIFY(!Bar()->isEnabled());
    QCOMPARE(Bar()->minimum(), 0);
    QCOMPARE(Bar()->maximum(), 0);
    VerifyWindow(0, 0);
    for (int k = 0; k < CPageDialog::kBoxCount; ++k) {
        // The boxes are read-only from the start, even before any list is shown, and they use a
        // 14-point font.
        QVERIFY(Box(k)->isReadOnly());
        QCOMPARE(Box(k)->font().pointSizeF(), 14.0);
    }
}

void TestSentenceArea::showsMatchList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("rangeMax");
    QTest::addColumn<bool>("enabled");
    // The first entry is clamped to count - 5, floored at 0, and the scroll range ends at the same
    // value. Seven entries asked from 4 give 2, and three asked from 2 give 0. The bar is enabled
    // only above five entries.
    QTest::newRow("0 entries") << 0 << 0 << QStringLiteral("0 件") << 0 << 0 << false;
    QTest::newRow("3 entries") << 3 << 0 << QStringLiteral("3 件") << 0 << 0 << false;
    QTest::newRow("3 entries asked from 2") << 3 << 2 << QStringLiteral("3 件") << 0 << 0 << false;
    QTest::newRow("5 entries") << 5 << 0 << QStringLiteral("5 件") << 0 << 0 << false;
    QTest::newRow("6 entries") << 6 << 0 << QStringLiteral("6 件") << 0 << 1 << true;
    QTest::newRow("6 entries asked from 9") << 6 << 9 << QStringLiteral("6 件") << 1 << 1 << true;
    QTest::newRow("7 entries asked from 4") << 7 << 4 << QStringLiteral("7 件") << 2 << 2 << true;
    QTest::newRow("12 entries") << 12 << 0 << QStringLiteral("12 件") << 0 << 7 << true;
    QTest::newRow("12 entries from 7") << 12 << 7 << QStringLiteral("12 件") << 7 << 7 << true;
}

void TestSentenceArea::showsMatchList()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(QString, label);
    QFETCH(int, first);
    QFETCH(int, rangeMax);
    QFETCH(bool, enabled);

    QCOMPARE(Show(m_list, count, start), first);
    QCOMPARE(CountLabel()->text(), label);
    QCOMPARE(Bar()->minimum(), 0);
    QCOMPARE(Bar()->maximum(), rangeMax);
    QCOMPARE(Bar()->isEnabled(), enabled);
    VerifyWindow(first, count);
    // Showing a list is no scrolling.
    QVERIFY(m_page->m_firstEntries.empty());
}

// The old list is always all twelve entries scrolled to 7. The new list must reset or clamp that
// position, so six entries asked from 7 land on 1.
void TestSentenceArea::replacesLongerList_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("first");
    QTest::newRow("by none") << 0 << 0 << 0;
    QTest::newRow("by 3") << 3 << 0 << 0;
    QTest::newRow("by 6 from the old first entry") << 6 << 7 << 1;
}

void TestSentenceArea::replacesLongerList()
{
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, first);

    QCOMPARE(Show(m_list, kEntryCount, 7), 7);
    // A new list lives elsewhere; nothing of the old one may show.
    QCOMPARE(Show(m_otherList, count, start), first);
    QCOMPARE(CountLabel()->text(), QStringLiteral("%1 件").arg(count));
    QCOMPARE(Bar()->isEnabled(), count > CPageDialog::kBoxCount);
    VerifyWindow(first, count);

    // The wheel and the scroll bar now work on the new list.
    QWheelEvent wheel(QPointF(5, 5), Bar()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // Sends one notch down straight to the page.
    QApplication::sendEvent(m_page.get(), &wheel);
    // The expected position is one entry further, clamped to count - 5. For six entries from 1 it
    // stays at 1, and a list of five or fewer stays at 0 because it cannot scroll.
    VerifyWindow(count > CPageDialog::kBoxCount ? std::min(first + 1, count - 5) : 0, count);
}

// Each row is added twice, once as a key on the focused scroll bar and once as the matching slider
// action, and both must give the same first entry.
void TestSentenceArea::scrolls_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("code"); // key or slider action
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("first");

    const struct
    {
        const char *name;
        Qt::Key key;
        QAbstractSlider::SliderAction action;
        int count, start, first;
    } rows[] = {
        {"line down with 6", Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd, 6, 0, 1},
        {"line down at the end of 6", Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd, 6, 1, 1},
        {"page down at the end of 6", Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd, 6, 1,
         1},
        {"line up from 3", Qt::Key_Up, QAbstractSlider::SliderSingleStepSub, 12, 3, 2},
        {"line up at 0", Qt::Key_Up, QAbstractSlider::SliderSingleStepSub, 12, 0, 0},
        {"page up from 7", Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub, 12, 7, 2},
        {"page up from 2", Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub, 12, 2, 0},
        {"page down from 0", Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd, 12, 0, 5},
        {"page down from 5", Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd, 12, 5, 7},
        // Home and End arrive as SB_TOP and SB_BOTTOM: one step, not a jump.
        {"top from 3", Qt::Key_Home, QAbstractSlider::SliderToMinimum, 12, 3, 2},
        {"bottom from 3", Qt::Key_End, QAbstractSlider::SliderToMaximum, 12, 3, 4},
        {"top at 0", Qt::Key_Home, QAbstractSlider::SliderToMinimum, 12, 0, 0},
        {"bottom at 7", Qt::Key_End, QAbstractSlider::SliderToMaximum, 12, 7, 7},
    };
    // Page steps move five entries and stop at the ends of the range, so page up from 7 gives 2
    // and page down from 5 gives 7, not 10.
    for (const auto &row : rows) {
        QTest::addRow("key: %s", row.name)
            << Input::Key << int(row.key) << row.count << row.start << row.first;
        QTest::addRow("action: %s", row.name)
            << Input::Action << int(row.action) << row.count << row.start << row.first;
    }
}

void TestSentenceArea::scrolls()
{
    QFETCH(Input, input);
    QFETCH(int, code);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, first);

    // Every start in the table lies inside the range, so Show returns it unchanged.
    QCOMPARE(Show(m_list, count, start), start);
    if (input == Input::Key) {
        Bar()->setFocus(Qt::TabFocusReason);
        // The key is sent only once the scroll bar really holds the focus.
        QTRY_COMPARE(QApplication::focusWidget(), Bar());
        QTest::keyClick(Bar(), Qt::Key(code));
    } else {
        Bar()->triggerAction(QAbstractSlider::SliderAction(code));
    }
    VerifyWindow(first, count);
    // Exactly one report with the new first entry is expected, even in rows where the position
    // does not move, such as line down at the end of six or line up at 0.
    QCOMPARE(m_page->m_firstEntries, std::vector<int>{first});
}

void TestSentenceArea::followsThumb()
{
    Show(m_list, kEntryCount, 0);
    QScrollBar *bar = Bar();
    // The style option copies the bar's state, so the style returns the thumb and groove
    // rectangles as the bar itself draws them.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.upsideDown = bar->invertedAppearance();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, bar);
    const QRect groove = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                      QStyle::SC_ScrollBarGroove, bar);
    QVERIFY(thumb.isValid());

    // Drag the thumb to the bottom of the groove: the boxes follow while
    // dragging and once more on release.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    // Dragging to the bottom of the groove takes the bar to its maximum, which is 7 for twelve
    // entries.
    QTest::mouseMove(bar, QPoint(thumb.center().x(), groove.bottom()));
    QTRY_COMPARE(bar->value(), 7);
    VerifyWindow(7, kEntryCount);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(thumb.center().x(), groove.bottom()));
    VerifyWindow(7, kEntryCount);
    // There is at least one report while dragging and one on release, and the last one reported is
    // 7.
    QVERIFY(m_page->m_firstEntries.size() >= 2);
    QCOMPARE(m_page->m_firstEntries.back(), 7);
}

void TestSentenceArea::turnsWheel_data()
{
    QTest::addColumn<WheelTarget>("target");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("first");

    const struct
    {
        const char *name;
        WheelTarget target;
    } targets[] = {
        {"sentence box", WheelTarget::SentenceBox},
        {"page", WheelTarget::Page},
        {"scroll bar", WheelTarget::ScrollBar},
    };
    // Each target gets the same five rows. From 3 in a list of twelve, any downward turn moves to
    // 4 and any upward turn moves to 2, whatever its size; a list of five stays at 0.
    for (const auto &target : targets) {
        // One entry per message, however many notches it carries.
        QTest::addRow("-240 on %s", target.name) << target.target << 12 << -240 << 4;
        QTest::addRow("-120 on %s", target.name) << target.target << 12 << -120 << 4;
        QTest::addRow("+120 on %s", target.name) << target.target << 12 << 120 << 2;
        QTest::addRow("+360 on %s", target.name) << target.target << 12 << 360 << 2;
        QTest::addRow("-240 on %s of 5", target.name) << target.target << 5 << -240 << 0;
    }
}

void TestSentenceArea::turnsWheel()
{
    QFETCH(WheelTarget, target);
    QFETCH(int, count);
    QFETCH(int, delta);
    QFETCH(int, first);

    // The start is 3 where the list can scroll that far, so twelve entries start at 3 and five
    // entries start at 0.
    const int start = std::min(3, std::max(count - CPageDialog::kBoxCount, 0));
    QCOMPARE(Show(m_list, count, start), start);
    // For a box, the event goes to its viewport, the widget that takes mouse input in a
    // QPlainTextEdit.
    QWidget *receiver = target == WheelTarget::SentenceBox ? Box(2)->viewport()
                        : target == WheelTarget::Page      ? static_cast<QWidget *>(m_page.get())
                                                           : Bar();
    const QPointF pos(5, 5);
    QWheelEvent wheel(pos, receiver->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the window system (as QTest delivers keys): a wheel message
    // that a control leaves unused goes on to the control's parent.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    qApp->notify(receiver, &wheel);
    VerifyWindow(first, count);
    // A list that can scroll reports the move once, and a list of five or fewer must report
    // nothing.
    if (count > CPageDialog::kBoxCount)
        QCOMPARE(m_page->m_firstEntries, std::vector<int>{first});
    else
        QVERIFY(m_page->m_firstEntries.empty());
}

void TestSentenceArea::givesScrollBarFocusOnClick_data()
{
    QTest::addColumn<QPoint>("point");
    // Between sentence boxes 1037 and 1038.
    QTest::newRow("page between two boxes")
        << QPoint(tavik::DuToPixelsX(300), tavik::DuToPixelsY(153));
    // A static text passes the click on to the page.
    QTest::newRow("count caption") << QPoint(tavik::DuToPixelsX(497), tavik::DuToPixelsY(13));
}

void TestSentenceArea::givesScrollBarFocusOnClick()
{
    QFETCH(QPoint, point);

    Show(m_list, kEntryCount, 0);
    // The focus starts in box 1, so the test sees the click move it to the scroll bar rather than
    // find it already there.
    Box(1)->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), Box(1));
    QWidget *under = m_page->childAt(point);
    // The point must lie on the page itself or on a label, never on another control that would
    // take the click.
    QVERIFY(!under || qobject_cast<QLabel *>(under));
    // When a label lies under the point, the click goes to the label in the label's own
    // coordinates, so that the label has to pass it on to the page.
    QTest::mouseClick(under ? under : m_page.get(), Qt::LeftButton, {},
                      under ? under->mapFrom(m_page.get(), point) : point);
    QTRY_COMPARE(QApplication::focusWidget(), Bar());
    // The keys now move the list.
    QTest::keyClick(Bar(), Qt::Key_Down);
    // Once the bar has the focus, one Down key moves the list to entry 1.
    VerifyWindow(1, kEntryCount);
}

void TestSentenceArea::selectsWholeSentence_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QPoint>("point");
    // The first point lies inside the first line of text, and the second lies below the text of
    // the last box.
    QTest::newRow("first box, first line") << 0 << QPoint(40, 10);
    QTest::newRow("last box, past the text") << 4 << QPoint(20, 80);
}

void TestSentenceArea::selectsWholeSentence()
{
    QFETCH(int, box);
    QFETCH(QPoint, point);

    Show(m_list, kEntryCount, 0);
    QApplication::clipboard()->clear();
    // The focus starts on the scroll bar, so the double-click must also move it into the box.
    Bar()->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), Bar());

    QPlainTextEdit *edit = Box(box);
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, point);
    // The whole entry is selected, even though box 0's text holds spaces and ASCII quotes where
    // the edit's own word selection would stop.
    QCOMPARE(edit->textCursor().selectedText(), EntryText(box));
    QTRY_COMPARE(QApplication::focusWidget(), edit);

    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::clipboard()->text(), EntryText(box));
    // Copying leaves the list where it was.
    VerifyWindow(0, kEntryCount);
}

void TestSentenceArea::refusesTyping_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::newRow("keys") << Typing::Keys;
    QTest::newRow("paste") << Typing::Paste;
    QTest::newRow("input method commit") << Typing::Commit;
    QTest::newRow("input method preedit") << Typing::Preedit;
    QTest::newRow("preedit, then commit") << Typing::PreeditThenCommit;
    QTest::newRow("commit replacing the selection") << Typing::ReplacingCommit;
}

// Whatever arrives, the box keeps its remark, shows nothing else, and a
// copy yields the remark as written.
void TestSentenceArea::refusesTyping()
{
    QFETCH(Typing, typing);
    Show(m_list, kEntryCount, 0);
    QPlainTextEdit *edit = Box(1);
    // A single click gives box 1 the focus without selecting any text.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    const QString kana = QStringLiteral("ようそ");

    // Events go to whatever object holds the focus, as an input method's events do, rather than to
    // a chosen widget.
    const auto send = [](QInputMethodEvent &&event) {
        QApplication::sendEvent(QApplication::focusObject(), &event);
    };
    // The preedit's cursor sits after the last kana character.
    const QList<QInputMethodEvent::Attribute> cursorAtEnd{
        {QInputMethodEvent::Cursor, int(kana.size()), 1, QVariant()}};
    switch (typing) {
    case Typing::Keys:
        QTest::keyClicks(edit, QStringLiteral("abc"));
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return);
        break;
    case Typing::Paste:
        QApplication::clipboard()->setText(kana);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Typing::Commit: {
        QInputMethodEvent event;
        event.setCommitString(QStringLiteral("ヨウ素"));
        send(std::move(event));
        break;
    }
    case Typing::Preedit:
        send(QInputMethodEvent(kana, cursorAtEnd));
        break;
    case Typing::PreeditThenCommit: {
        send(QInputMethodEvent(kana, cursorAtEnd));
        QInputMethodEvent commit;
        commit.setCommitString(kana);
        send(std::move(commit));
        break;
    }
    case Typing::ReplacingCommit: {
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
        QInputMethodEvent event;
        // The replacement starts three characters before the cursor and spans six, so it reaches
        // text on both sides of the cursor.
        event.setCommitString(QStringLiteral("ヨウ素"), -3, 6);
        send(std::move(event));
        break;
    }
    }
    // After any kind of input, the text is still the fixture entry, the document is not marked
    // modified, and no block holds leftover preedit text.
    QCOMPARE(edit->toPlainText(), EntryText(1));
    QVERIFY(!edit->document()->isModified());
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        QCOMPARE(block.layout()->preeditAreaText(), QString());

    // Copying the whole remark afterwards still yields the fixture entry exactly as written.
    QApplication::clipboard()->clear();
    QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
    QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::clipboard()->text(), EntryText(1));
}

// A focused box tells the input method, asked either way, that it takes no
// text, so that the input method switches itself off there.
void TestSentenceArea::turnsInputMethodsOff()
{
    Show(m_list, kEntryCount, 0);
    for (int k = 0; k < CPageDialog::kBoxCount; ++k) {
        QPlainTextEdit *edit = Box(k);
        QTest::mouseDClick(edit->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
        QTRY_COMPARE(QApplication::focusObject(), edit);
        // Four routes must all answer no: the widget attribute, a direct query, a query event sent
        // to the focus object, and the invokable two-argument overload called through the
        // meta-object system.
        QVERIFY(!edit->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(edit->inputMethodQuery(Qt::ImEnabled), QVariant(false));
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QApplication::sendEvent(QApplication::focusObject(), &query);
        QCOMPARE(query.value(Qt::ImEnabled), QVariant(false));
        QVariant asked;
        QVERIFY(QMetaObject::invokeMethod(edit, "inputMethodQuery", Q_RETURN_ARG(QVariant, asked),
                                          Q_ARG(Qt::InputMethodQuery, Qt::ImEnabled),
                                          Q_ARG(QVariant, QVariant())));
        QCOMPARE(asked, QVariant(false));
    }
}

QTEST_MAIN(TestSentenceArea)
#include "TestSentenceArea.moc"
