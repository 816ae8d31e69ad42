// The subject page and its five panels through their real widgets: a page
// created on its own, mostly over a small fixture catalogue so that every
// count is exact, once over the built-in catalogue. The test clicks grade
// radios, subject buttons and sub-topic radios, chooses main topics, scrolls,
// moves the pointer and presses keys, and checks what the teacher sees.
#include "UiTest.h"
#include "core/Pager.h"
#include "core/subject/SubjectLookup.h"
#include "windows/subject/DlgKyokaSugaku.h"
#include "windows/subject/DlgTabKyoka.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <vector>

using tavik::CatalogueEntry;
using tavik::CDialog;
using tavik::CDlgKyokaPanel;
using tavik::CDlgKyokaSugaku;
using tavik::CDlgTabKyoka;
using tavik::LookupKey;
using tavik::MatchList;
using tavik::SubjectLookup;

namespace {

// Entries marked "stray" are filed under a sub-topic that the panel does not
// offer: they match a main topic (length 2) but never a sub-topic (length 4),
// so a count tells which of the two the page looked up.
constexpr CatalogueEntry kJapanese[] = {
    {u"国語1101その一", u"1101"}, {u"国語2101", u"2101"},       {u"国語1101その二", u"1101"},
    {u"国語1102", u"1102"},       {u"国語1201", u"1201"},       {u"国語2301", u"2301"},
    {u"国語1203", u"1203"},       {u"国語1301その一", u"1301"}, {u"国語1302(stray)", u"1302"},
    {u"国語2401", u"2401"},       {u"国語1301その二", u"1301"}, {u"国語1401", u"1401"},
    {u"国語2102", u"2102"},       {u"国語2201", u"2201"},       {u"国語2202", u"2202"},
    {u"国語2302", u"2302"},       {u"国語3101", u"3101"},
};
// Three entries share code 2202, so a sub-topic lookup on "2202" with length 4 yields exactly 3,
// the count the typical request checks. Codes 2101 and 2202 each repeat, so one sub-topic can hold
// several sentences.
constexpr CatalogueEntry kMathematics[] = {
    {u"数学1101", u"1101"},       {u"数学2101その一", u"2101"}, {u"数学2201", u"2201"},
    {u"数学2202その一", u"2202"}, {u"数学1201", u"1201"},       {u"数学2301", u"2301"},
    {u"数学2202その二", u"2202"}, {u"数学2203", u"2203"},       {u"数学3101", u"3101"},
    {u"数学2101その二", u"2101"}, {u"数学1401", u"1401"},       {u"数学2202その三", u"2202"},
    {u"数学3301", u"3301"},
};
// The stray 3302 separates the two lookups for third-year energy: "3301" with length 4 finds one
// entry, while "3300" with length 2 would find two.
constexpr CatalogueEntry kScience[] = {
    {u"理科1101", u"1101"}, {u"理科3301", u"3301"},        {u"理科1201", u"1201"},
    {u"理科2101", u"2101"}, {u"理科3302(stray)", u"3302"},
};
// Code 2104 is the fourth sub-topic of the first history topic, the one subTopicClick opens. The
// stray 1302 makes a length-2 lookup on "13" count two entries against one for "1301".
constexpr CatalogueEntry kSocialStudies[] = {
    {u"社会1101", u"1101"}, {u"社会2101", u"2101"}, {u"社会1301", u"1301"},
    {u"社会3101", u"3101"}, {u"社会2104", u"2104"}, {u"社会1302(stray)", u"1302"},
    {u"社会2201", u"2201"}, {u"社会3201", u"3201"},
};
// 1101 and 1111 both fall under main topic "11", so the first-year grammar topic shows two
// sentences. The two 1202 entries make its second sub-topic count two.
constexpr CatalogueEntry kEnglish[] = {
    {u"英語1101", u"1101"}, {u"英語1202その一", u"1202"}, {u"英語1111", u"1111"},
    {u"英語1201", u"1201"}, {u"英語2102", u"2102"},       {u"英語1202その二", u"1202"},
    {u"英語1301", u"1301"}, {u"英語3108", u"3108"},
};

// The arrays are passed in subject order, so the subject numbers 1 to 5 that the buttons, panels
// and Expected use refer to the same array.
SubjectLookup Fixture()
{
    return SubjectLookup({kJapanese, kMathematics, kScience, kSocialStudies, kEnglish});
}

// Converts a catalogue text so that it can be compared with what a box shows.
QString Text(std::u16string_view text)
{
    return QStringView(text).toString();
}

// Builds the expected radio captions from UTF-16 literals, so the Japanese captions need no
// encoding step.
QStringList Texts(std::initializer_list<const char16_t *> texts)
{
    QStringList list;
    for (const char16_t *text : texts)
        list << QString::fromUtf16(text);
    return list;
}

// Object names of the five panels, indexed by subject minus one. SpyPage and PanelWidget both find
// a panel this way.
constexpr int kTemplates[] = {144, 146, 150, 151, 147};

// A page that notes every refresh command with the panel's state at that
// moment, and every key that got through to it.
class SpyPage : public CDlgTabKyoka
{
public:
    using CDlgTabKyoka::CDlgTabKyoka;

    // One record per subject refresh, taken after the page has handled it.
    struct Refresh
    {
        // The subject number, 1 to 5, which is also the command id.
        int command;
        int topicEntries; // entries in the panel's main-topic list
        // The text of the page's count label 1035 once the refresh is done.
        QString countText;
    };
    std::vector<Refresh> m_refreshes;
    std::vector<int> m_keys;

protected:
    // Records only commands 1 to 5. The combo box is looked up before the base handler runs, but
    // its count is read afterwards, so topicEntries shows the list the refresh left behind.
    void OnCommand(int id, int code) override
    {
        // Other command ids go straight to the page and are not recorded, so m_refreshes holds
        // subject refreshes only.
        if (id < 1 || id > 5) {
            CDlgTabKyoka::OnCommand(id, code);
            return;
        }
        auto *panel =
            findChild<QWidget *>(QString::number(kTemplates[id - 1]), Qt::FindDirectChildrenOnly);
        auto *combo = panel->findChild<QComboBox *>("1016", Qt::FindDirectChildrenOnly);
        // The base handler runs before the record is taken, so the count text and entries are
        // those the teacher would see.
        CDlgTabKyoka::OnCommand(id, code);
        m_refreshes.push_back(
            {id, combo->count(), findChild<QLabel *>("1035", Qt::FindDirectChildrenOnly)->text()});
    }
    // Any key that reaches this handler was not swallowed earlier, which the key tests check by
    // the size of m_keys.
    void keyPressEvent(QKeyEvent *event) override
    {
        m_keys.push_back(event->key());
        CDlgTabKyoka::keyPressEvent(event);
    }
};

// A mathematics panel on its own that notes the keys that got through to it.
class SpyPanel : public CDlgKyokaSugaku
{
public:
    std::vector<int> m_keys;

protected:
    // Same role as SpyPage::keyPressEvent, for a panel created without a page around it.
    void keyPressEvent(QKeyEvent *event) override
    {
        m_keys.push_back(event->key());
        CDlgKyokaSugaku::keyPressEvent(event);
    }
};

// Counts the paint events of a widget.
class PaintCounter : public QObject
{
public:
    // The counter has no parent. The hover test keeps it on the stack for the length of one check.
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int m_paints = 0;

protected:
    // Returning false lets every paint go through, so counting never changes what is drawn.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_paints;
        return false;
    }
};

using uitest::Control;

using uitest::Click;

// Asks the same lookup the page uses, so expectations follow the catalogue instead of fixed
// strings. An empty key with length 0 gives every entry of the subject.
MatchList Expected(const SubjectLookup &lookup, int subject, const char *key, int length)
{
    MatchList list;
    lookup.FindMatches(subject, LookupKey{key, length}, list);
    return list;
}

using uitest::BoxTexts;

// What the five boxes and the count label must show for `list` from `first`.
QStringList ShownTexts(const MatchList &list, int first)
{
    // The five box texts for a start index, with empty strings past the end. With a list of 7 and
    // first 2, the boxes show entries 2 to 6; with first 3, the last box would be empty.
    QStringList texts;
    for (int k = 0; k < 5; ++k)
        texts << (first + k < list.Count() ? Text(list.Text(first + k)) : QString());
    return texts;
}

using uitest::CountText;

// Renders the whole widget and reads one pixel in the widget's own coordinates, so colours can be
// checked on the offscreen platform.
QColor PixelAt(QWidget *widget, QPoint point)
{
    return widget->grab().toImage().pixelColor(point);
}

// The expected colours are compared exactly, channel for channel, by colours and hover.
const QColor kPanelBlue(221, 238, 255);
const QColor kLabelBlue(127, 157, 185);
const QColor kHoverGrey(230, 230, 230);
const QColor kHeaderGrey(51, 51, 51);

} // namespace

// Each test slot gets a fresh page over the fixture through init, so refresh records, remembered
// scroll positions and checked radios never carry over from one test to the next.
class TestSubjectPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void typicalRequest_data();
    void typicalRequest();
    void buttonPlaces_data();
    void buttonPlaces();
    void topicChoice_data();
    void topicChoice();
    void promptAfterTopic_data();
    void promptAfterTopic();
    void anotherTopicUnchecksTheRadio();
    void subTopicClick_data();
    void subTopicClick();
    void mathematicsTopicsFollowTheGrade();
    void gradeChangeResetsWithoutRefresh();
    void fieldClickRefreshesTwice();
    void gradeChangeClearsTheField();
    void rememberedFirstEntry();
    void hover_data();
    void hover();
    void colours_data();
    void colours();
    void keysSwallowedOnPage_data();
    void keysSwallowedOnPage();
    void keysSwallowedInPanel_data();
    void keysSwallowedInPanel();
    void messageWithoutGrade();

private:
    // Replaces the page and m_lookup together, so Expected always asks the catalogue the page was
    // built on.
    void MakePage(const SubjectLookup &lookup);
    void ClickSubject(int subject);
    void ClickGrade(int grade);
    // Checks the grade (in social studies: the field) and opens the subject.
    void Open(int subject, int gradeOrField);
    // The index counts the prompt as entry 0, so index 2 is the second real topic.
    void ChooseTopic(int subject, int index);
    QWidget *PanelWidget(int subject) const;
    QComboBox *Combo(int subject) const;
    // Radio and other control ids are looked up inside the panel, where they do not clash with the
    // page's controls of the same number.
    QAbstractButton *Radio(int subject, int id) const;
    void VerifyShows(const MatchList &list, int first);

    // Must always match the catalogue the current page was built on. MakePage assigns it before
    // the new page is created.
    SubjectLookup m_lookup = Fixture();
    std::unique_ptr<SpyPage> m_page;
};

// Subject buttons, indexed by subject minus one. Subject 1 has button 1011; subjects 2 to 5 have
// 1007 to 1010, the four buttons that move when a panel opens.
constexpr int kButtons[] = {1011, 1007, 1008, 1009, 1010};

// A page over the fixture, so that every count in the tests is exact.
void TestSubjectPage::init()
{
    MakePage(Fixture());
}

// Destroys the page before the next init builds another.
void TestSubjectPage::cleanup()
{
    m_page.reset();
}

// The old page goes first, so two pages never exist at once. The wait for activation matters
// because the focus checks in topicChoice and promptAfterTopic need an active window.
void TestSubjectPage::MakePage(const SubjectLookup &lookup)
{
    m_page.reset();
    m_lookup = lookup;
    m_page = std::make_unique<SpyPage>(lookup);
    QVERIFY(m_page->Create(nullptr));
    m_page->show();
    QApplication::setActiveWindow(m_page.get());
    QVERIFY(QTest::qWaitForWindowActive(m_page.get()));
}

void TestSubjectPage::ClickSubject(int subject)
{
    // The click lands 20 pixels in from the left edge, at mid height.
    auto *button = Control(m_page.get(), kButtons[subject - 1]);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(20, button->height() / 2));
}

void TestSubjectPage::ClickGrade(int grade)
{
    // Grade g has radio 1003 + g: grade 0 is 1003, which starts checked, and grade 2 is 1005.
    Click(Control<QAbstractButton>(m_page.get(), 1003 + grade));
}

// Field f has radio 1007 + f in the social-studies panel: 0 is 1007, and 1 is 1008, history.
void TestSubjectPage::Open(int subject, int gradeOrField)
{
    // A grade click clears the social-studies field, so the field comes last.
    if (subject == 4) {
        ClickSubject(subject);
        Click(Radio(subject, 1007 + gradeOrField));
    } else {
        ClickGrade(gradeOrField);
        ClickSubject(subject);
    }
}

// The popup of a combo box cannot be clicked offscreen: the test selects the
// entry and reports the choice as the popup would.
void TestSubjectPage::ChooseTopic(int subject, int index)
{
    // setCurrentIndex alone does not emit activated, which only user interaction sends, so the
    // signal is emitted by hand to reach the panel's handler.
    QComboBox *combo = Combo(subject);
    QVERIFY(combo);
    QVERIFY(index < combo->count());
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QWidget *TestSubjectPage::PanelWidget(int subject) const
{
    return Control(m_page.get(), kTemplates[subject - 1]);
}

QComboBox *TestSubjectPage::Combo(int subject) const
{
    return Control<QComboBox>(PanelWidget(subject), 1016);
}

QAbstractButton *TestSubjectPage::Radio(int subject, int id) const
{
    return Control<QAbstractButton>(PanelWidget(subject), id);
}

// The scroll bar's value is the index of the first entry shown, so a list scrolled by 4 must show
// entries 4 to 8 and the value 4.
void TestSubjectPage::VerifyShows(const MatchList &list, int first)
{
    QCOMPARE(Control<QLabel>(m_page.get(), 1035)->text(), CountText(list.Count()));
    QCOMPARE(BoxTexts(m_page.get()), ShownTexts(list, first));
    QCOMPARE(Control<QScrollBar>(m_page.get(), 1033)->value(), first);
}

// Right after creation: grade 0 checked, every panel hidden, subject buttons at home, nothing
// listed, and the scroll bar disabled.
void TestSubjectPage::startState()
{
    QVERIFY(Control<QAbstractButton>(m_page.get(), 1003)->isChecked());
    QVERIFY(!Control<QAbstractButton>(m_page.get(), 1004)->isChecked());
    for (int subject = 1; subject <= 5; ++subject) {
        QWidget *panel = PanelWidget(subject);
        QVERIFY(panel);
        QVERIFY(!panel->isVisible());
    }
    // Home places of buttons 1007 to 1010, 33 pixels apart.
    const QPoint home[] = {{5, 102}, {5, 135}, {5, 168}, {5, 201}};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(Control(m_page.get(), 1007 + i)->pos(), home[i]);
    QCOMPARE(Control<QLabel>(m_page.get(), 1035)->text(), CountText(0));
    QCOMPARE(BoxTexts(m_page.get()), QStringList(5, QString()));
    QVERIFY(!Control<QScrollBar>(m_page.get(), 1033)->isEnabled());

    // The social-studies panel filled its field while the page initialised:
    // once with the list emptied, once with "地理" and its prompt.
    QCOMPARE(m_page->m_refreshes.size(), 2u);
    QCOMPARE(m_page->m_refreshes[0].command, 4);
    // No topics during the first refresh, because the list had been emptied before the field was
    // filled.
    QCOMPARE(m_page->m_refreshes[0].topicEntries, 0);
    // Five entries: the prompt and four geography topics.
    QCOMPARE(m_page->m_refreshes[1].topicEntries, 5);
    // Even after the social-studies refresh, the count label still reads zero, since no subject
    // has been opened.
    QCOMPARE(m_page->m_refreshes[1].countText, CountText(0));
    QVERIFY(Radio(4, 1007)->isChecked());
    QCOMPARE(Combo(4)->currentIndex(), 0);

    // Every other panel waits at its prompt with no radio shown.
    for (int subject : {1, 2, 3, 5}) {
        QCOMPARE(Combo(subject)->currentIndex(), 0);
        QCOMPARE(Combo(subject)->itemText(0), QStringLiteral("選択してください"));
        // findChildren searches the whole panel, so every button in it, in any layout, is checked.
        for (QAbstractButton *radio : PanelWidget(subject)->findChildren<QAbstractButton *>())
            QVERIFY(radio->isHidden() && !radio->isChecked());
    }
}

// The same clicks run once over the fixture and once over the built-in catalogue. Only the fixture
// row checks an exact count.
void TestSubjectPage::typicalRequest_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::newRow("fixture") << false;
    QTest::newRow("built-in catalogue") << true;
}

void TestSubjectPage::typicalRequest()
{
    QFETCH(bool, builtIn);
    // MakePage swaps m_lookup as well, so Expected consults the built-in catalogue too.
    if (builtIn)
        MakePage(SubjectLookup());

    // Grade 1 turns into key digit 2: grade 1 with mathematics looks up "2000" with length 1,
    // every second-year sentence.
    ClickGrade(1);
    ClickSubject(2);
    QVERIFY(PanelWidget(2)->isVisible());
    VerifyShows(Expected(m_lookup, 2, "2000", 1), 0);

    // Topic 2 is the second topic, 図形, so the key becomes "2200" with length 2.
    ChooseTopic(2, 2);
    QCOMPARE(Combo(2)->currentText(), QStringLiteral("図形"));
    VerifyShows(Expected(m_lookup, 2, "2200", 2), 0);

    // Radio 1004 is sub-topic 1, the second one, written "02" in the key, which gives "2202".
    QAbstractButton *radio = Radio(2, 1004);
    QCOMPARE(radio->text(), QStringLiteral("三角形の合同条件"));
    Click(radio);
    const MatchList matches = Expected(m_lookup, 2, "2202", 4);
    QVERIFY(matches.Count() > 0);
    VerifyShows(matches, 0);
    // The fixture holds exactly the three 2202 entries.
    if (!builtIn)
        QCOMPARE(matches.Count(), 3);
}

// Each panel sits 27 pixels below the top of its own button, for example mathematics at 102 + 27 =
// 129. The buttons below an open panel stand 34 pixels apart, while buttons above it stay at their
// home places, 33 apart.
void TestSubjectPage::buttonPlaces_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<QPoint>("panelPlace");
    QTest::addColumn<QList<QPoint>>("buttonPlaces"); // 1007 to 1010

    const QPoint h1(5, 102), h2(5, 135), h3(5, 168), h4(5, 201);
    QTest::newRow("国語") << 1 << QPoint(5, 96)
                          << QList<QPoint>{{5, 290}, {5, 324}, {5, 358}, {5, 392}};
    QTest::newRow("数学") << 2 << QPoint(5, 129) << QList<QPoint>{h1, {5, 349}, {5, 383}, {5, 417}};
    QTest::newRow("理科") << 3 << QPoint(5, 162) << QList<QPoint>{h1, h2, {5, 306}, {5, 340}};
    QTest::newRow("社会") << 4 << QPoint(5, 195) << QList<QPoint>{h1, h2, h3, {5, 398}};
    QTest::newRow("英語") << 5 << QPoint(5, 228) << QList<QPoint>{h1, h2, h3, h4};
}

void TestSubjectPage::buttonPlaces()
{
    QFETCH(int, subject);
    QFETCH(QPoint, panelPlace);
    QFETCH(QList<QPoint>, buttonPlaces);

    // From an open Japanese panel, so that buttons have to come back home.
    ClickSubject(1);
    ClickSubject(subject);

    QWidget *panel = PanelWidget(subject);
    QCOMPARE(panel->pos(), panelPlace);
    for (int other = 1; other <= 5; ++other)
        QCOMPARE(PanelWidget(other)->isVisible(), other == subject);
    // All subject buttons must share the size of the Japanese button 1011.
    const QSize buttonSize = Control(m_page.get(), 1011)->size();
    for (int i = 0; i < 4; ++i) {
        QWidget *button = Control(m_page.get(), 1007 + i);
        QVERIFY(button->isVisible());
        QCOMPARE(button->pos(), buttonPlaces[i]);
        QCOMPARE(button->size(), buttonSize);
        // Nothing overlaps the open panel.
        QVERIFY(!button->geometry().intersects(panel->geometry()));
    }
    QVERIFY(
        !Control(m_page.get(), kButtons[subject - 1])->geometry().intersects(panel->geometry()));
    // The open panel must end left of x = 284, inside the page's left column.
    QVERIFY(panel->geometry().right() < 284);
}

// "checked" is the index of the radio that is checked on its own, or -1 for none. Key and length
// say what the page must have looked up: length 4 when a single sub-topic was checked
// automatically, length 2 for the whole main topic.
void TestSubjectPage::topicChoice_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("gradeOrField");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("length");

    // One sub-topic, so it is checked and the lookup is "1301" with length 4: two entries, where
    // the stray 1302 would make three under "13".
    QTest::newRow("国語 書くこと, one sub-topic")
        << 1 << 0 << 3 << Texts({u"作文"}) << 0 << QByteArray("1301") << 4;
    QTest::newRow("国語 読むこと")
        << 1 << 2 << 2
        << Texts({u"古典", u"詩・短歌・俳句", u"論説文", u"小説文・随筆文", u"長文読解"}) << -1
        << QByteArray("3200") << 2;
    QTest::newRow("数学 2年 図形")
        << 2 << 1 << 2 << Texts({u"平行線の性質", u"三角形の合同条件", u"図形の性質"}) << -1
        << QByteArray("2200") << 2;
    QTest::newRow("数学 3年 数量関係, one sub-topic")
        << 2 << 2 << 3 << Texts({u"関数y=ax2"}) << 0 << QByteArray("3301") << 4;
    // With one sub-topic checked, the page looks up "3301" with length 4 and finds one entry, not
    // the two that "33" would give.
    QTest::newRow("理科 3年 科学技術と人間, one sub-topic")
        << 3 << 2 << 3 << Texts({u"エネルギー資源"}) << 0 << QByteArray("3301") << 4;
    QTest::newRow("社会 地理 世界と比べてみた日本, one sub-topic")
        << 4 << 0 << 3 << Texts({u"様々な面からとらえた日本"}) << 0 << QByteArray("1301") << 4;
    // All eleven radios are visible here, so the English panel has at least eleven of them, which
    // the hover test uses through id 1013.
    QTest::newRow("英語 1年 文法事項, all eleven")
        << 5 << 0 << 1
        << Texts({u"be動詞", u"一般動詞", u"複数形", u"命令文", u"三人称単数現在形", u"接続詞",
                  u"疑問詞", u"現在進行形", u"助動詞（can）", u"過去形", u"形容詞、副詞"})
        << -1 << QByteArray("1100") << 2;
    // Eight captions, so the radios after the eighth stay hidden and keep their default captions.
    QTest::newRow("英語 3年 文法事項, three left hidden")
        << 5 << 2 << 1
        << Texts({u"受動態", u"現在完了形", u"不定詞", u"文型を作る動詞", u"分詞の形容詞（的）用法",
                  u"関係代名詞", u"いろいろな疑問文", u"前置詞"})
        << -1 << QByteArray("3100") << 2;
}

// Checks one topic choice: exactly one refresh, radio captions and visibility, which radio is
// checked, the list shown, and where the focus went.
void TestSubjectPage::topicChoice()
{
    QFETCH(int, subject);
    QFETCH(int, gradeOrField);
    QFETCH(int, topic);
    QFETCH(QStringList, captions);
    QFETCH(int, checked);
    QFETCH(QByteArray, key);
    QFETCH(int, length);

    Open(subject, gradeOrField);
    QComboBox *combo = Combo(subject);
    // The focus starts on the combo box, so that its move to the first radio can be seen.
    combo->setFocus();
    QTRY_VERIFY(combo->hasFocus());
    // Cleared after opening, so only the refresh caused by the choice is counted.
    m_page->m_refreshes.clear();

    ChooseTopic(subject, topic);

    QCOMPARE(m_page->m_refreshes.size(), 1u);
    QCOMPARE(m_page->m_refreshes[0].command, subject);
    // RadioGroup(1003) gives the panel's sub-topic radios in order. The cast is needed because
    // PanelWidget returns a plain QWidget.
    const std::vector<QAbstractButton *> radios =
        static_cast<CDialog *>(PanelWidget(subject))->RadioGroup(1003);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        const int position = static_cast<int>(i);
        QCOMPARE(radios[i]->isVisible(), position < captions.size());
        // Hidden radios keep a default caption: "Radio" and their one-based place, so the fourth
        // reads "Radio4".
        QCOMPARE(radios[i]->text(), position < captions.size()
                                        ? captions[position]
                                        : QStringLiteral("Radio%1").arg(position + 1));
        QCOMPARE(radios[i]->isChecked(), position == checked);
    }
    // The list the page showed at the refresh tells which sub-topic it read.
    VerifyShows(Expected(m_lookup, subject, key.constData(), length), 0);
    // The focus left the combo box for the first sub-topic, where the
    // choice goes on (a label, as the original had it, cannot be operated).
    QVERIFY(!combo->hasFocus());
    QTRY_VERIFY(radios.front()->hasFocus());
}

// topicEntries counts the prompt, so second-year mathematics has 4 entries: the prompt and three
// topics. The key is the grade or field alone, looked up with length 1.
void TestSubjectPage::promptAfterTopic_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("topicEntries");
    QTest::addColumn<QByteArray>("key");

    QTest::newRow("数学 2年") << 2 << 4 << QByteArray("2000");
    QTest::newRow("社会 地理") << 4 << 5 << QByteArray("1000");
}

void TestSubjectPage::promptAfterTopic()
{
    QFETCH(int, subject);
    QFETCH(int, topicEntries);
    QFETCH(QByteArray, key);

    // Field 0 for social studies and grade 1 otherwise. The focus then has to reach the next
    // subject button: 1008 after mathematics, 1010 after social studies.
    Open(subject, subject == 4 ? 0 : 1);
    ChooseTopic(subject, 1);
    Click(Radio(subject, 1004));
    QVERIFY(Radio(subject, 1004)->isChecked());
    m_page->m_refreshes.clear();

    ChooseTopic(subject, 0);

    QCOMPARE(m_page->m_refreshes.size(), 1u);
    QCOMPARE(Combo(subject)->currentIndex(), 0);
    QCOMPARE(Combo(subject)->count(), topicEntries);
    const std::vector<QAbstractButton *> radios =
        static_cast<CDialog *>(PanelWidget(subject))->RadioGroup(1003);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        QVERIFY(radios[i]->isHidden());
        QVERIFY(!radios[i]->isChecked());
        QCOMPARE(radios[i]->text(), QStringLiteral("Radio%1").arg(i + 1));
    }
    // -1 means that no sub-topic is chosen.
    QCOMPARE(m_page->Panel(subject)->m_nSubTopic, -1);
    VerifyShows(Expected(m_lookup, subject, key.constData(), 1), 0);
    // No sub-topic to go on to: the focus goes where Tab would, to the next
    // subject button.
    QTRY_COMPARE(QApplication::focusWidget(), Control(m_page.get(), kButtons[subject]));
}

// Choosing another topic must uncheck the radio even though the same radio object shows a caption
// of the new topic.
void TestSubjectPage::anotherTopicUnchecksTheRadio()
{
    ClickGrade(1);
    ClickSubject(2);
    ChooseTopic(2, 2);
    Click(Radio(2, 1005));
    QVERIFY(Radio(2, 1005)->isChecked());

    ChooseTopic(2, 1);

    for (int id = 1003; id <= 1008; ++id)
        QVERIFY(!Radio(2, id)->isChecked());
    QCOMPARE(Radio(2, 1005)->text(), QStringLiteral("連立方程式"));
    // The page read no sub-topic at the refresh: the whole main topic.
    VerifyShows(Expected(m_lookup, 2, "2100", 2), 0);
}

// Radio 1003 + n is sub-topic n, written n + 1 in the last two digits of the key: radio 1006 gives
// sub-topic 3 and code "2104".
void TestSubjectPage::subTopicClick_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("gradeOrField"); // a field radio in social studies
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("radio");
    QTest::addColumn<int>("subTopic");
    QTest::addColumn<QByteArray>("key");

    // First-year English, topic 2, sub-topic 1: key "1202", two entries in the fixture.
    QTest::newRow("英語 second of two, nine hidden after")
        << 5 << 0 << 2 << 1004 << 1 << QByteArray("1202");
    QTest::newRow("社会 歴史 fourth of four") << 4 << 1 << 1 << 1006 << 3 << QByteArray("2104");
    QTest::newRow("数学 2年 second of three") << 2 << 1 << 2 << 1004 << 1 << QByteArray("2202");
}

// Clicking a sub-topic radio must cause exactly one refresh and a list looked up with length 4.
void TestSubjectPage::subTopicClick()
{
    QFETCH(int, subject);
    QFETCH(int, gradeOrField);
    QFETCH(int, topic);
    QFETCH(int, radio);
    QFETCH(int, subTopic);
    QFETCH(QByteArray, key);

    Open(subject, gradeOrField);
    ChooseTopic(subject, topic);
    m_page->m_refreshes.clear();

    Click(Radio(subject, radio));

    QCOMPARE(m_page->m_refreshes.size(), 1u);
    CDlgKyokaPanel *panel = m_page->Panel(subject);
    // UpdateData(true) comes before m_nSubTopic is compared with the index the click should have
    // set.
    panel->UpdateData(true);
    QCOMPARE(panel->m_nSubTopic, subTopic);
    const MatchList matches = Expected(m_lookup, subject, key.constData(), 4);
    QVERIFY(matches.Count() > 0);
    VerifyShows(matches, 0);
}

// The mathematics panel is never opened here, so its topic list must follow the grade while
// hidden. Grade -1 means the start state without a click, and the count is topics plus the prompt.
void TestSubjectPage::mathematicsTopicsFollowTheGrade()
{
    struct Step
    {
        int grade;
        int topics;
        const char16_t *last;
    };
    const Step steps[] = {
        {-1, 4, u"その他"}, {1, 3, u"数量関係"}, {2, 3, u"数量関係"}, {0, 4, u"その他"}};
    for (const Step &step : steps) {
        if (step.grade >= 0)
            ClickGrade(step.grade);
        QComboBox *combo = Combo(2);
        QCOMPARE(combo->count(), step.topics + 1);
        QCOMPARE(combo->itemText(step.topics), QString::fromUtf16(step.last));
        QCOMPARE(combo->currentIndex(), 0);
    }
}

// A grade change resets the topics and radios of every panel, the hidden Japanese one included,
// without a refresh command, yet the list is recomputed for grade 2 as "3000" with length 1.
void TestSubjectPage::gradeChangeResetsWithoutRefresh()
{
    ClickGrade(1);
    ClickSubject(1);
    ChooseTopic(1, 2);
    Click(Radio(1, 1004));
    ClickSubject(2);
    ChooseTopic(2, 2);
    Click(Radio(2, 1004));
    m_page->m_refreshes.clear();

    ClickGrade(2);

    QVERIFY(m_page->m_refreshes.empty());
    for (int subject : {1, 2}) {
        QCOMPARE(Combo(subject)->currentIndex(), 0);
        for (QAbstractButton *radio : PanelWidget(subject)->findChildren<QAbstractButton *>())
            QVERIFY(radio->isHidden() && !radio->isChecked());
    }
    // Third-year mathematics: the prompt and three topics.
    QCOMPARE(Combo(2)->count(), 4);
    QCOMPARE(m_page->Panel(2)->m_nGrade, 2);
    QCOMPARE(m_page->Panel(1)->m_nGrade, 2);
    QVERIFY(PanelWidget(2)->isVisible());
    VerifyShows(Expected(m_lookup, 2, "3000", 1), 0);
}

// Opening social studies lists the checked field, geography, and a field click then refreshes once
// with the list emptied and once after refilling.
void TestSubjectPage::fieldClickRefreshesTwice()
{
    ClickSubject(4);
    // With no main topic chosen the list holds the whole field.
    VerifyShows(Expected(m_lookup, 4, "1000", 1), 0);
    m_page->m_refreshes.clear();

    Click(Radio(4, 1008));

    QCOMPARE(m_page->m_refreshes.size(), 2u);
    // First with the list emptied: every social-studies sentence.
    QCOMPARE(m_page->m_refreshes[0].command, 4);
    QCOMPARE(m_page->m_refreshes[0].topicEntries, 0);
    // An empty key with length 0 matches every social-studies entry, eight in the fixture.
    QCOMPARE(m_page->m_refreshes[0].countText, CountText(Expected(m_lookup, 4, "", 0).Count()));
    // Then with "歴史" and its prompt.
    QCOMPARE(m_page->m_refreshes[1].topicEntries, 3);
    QCOMPARE(Combo(4)->itemText(1), QStringLiteral("歴史の流れ"));
    VerifyShows(Expected(m_lookup, 4, "2000", 1), 0);
}

// A grade change clears the field altogether: no field radio checked, an empty topic list, and the
// whole subject listed.
void TestSubjectPage::gradeChangeClearsTheField()
{
    ClickSubject(4);
    Click(Radio(4, 1009));
    ChooseTopic(4, 3);
    Click(Radio(4, 1004));
    m_page->m_refreshes.clear();

    ClickGrade(2);

    QVERIFY(m_page->m_refreshes.empty());
    for (int id = 1007; id <= 1009; ++id)
        QVERIFY(!Radio(4, id)->isChecked());
    for (int id = 1003; id <= 1006; ++id)
        QVERIFY(Radio(4, id)->isHidden() && !Radio(4, id)->isChecked());
    QCOMPARE(Combo(4)->count(), 0);
    // Every social-studies sentence, whatever the grade.
    VerifyShows(Expected(m_lookup, 4, "", 0), 0);

    // The social-studies key does not depend on the grade: geography gives "1000" after the change
    // to grade 2.
    Click(Radio(4, 1007));
    VerifyShows(Expected(m_lookup, 4, "1000", 1), 0);
}

// Each subject remembers where its list was scrolled, and a shorter list pulls that place back so
// the boxes stay filled.
void TestSubjectPage::rememberedFirstEntry()
{
    auto *bar = Control<QScrollBar>(m_page.get(), 1033);
    const MatchList japanese1 = Expected(m_lookup, 1, "1000", 1);
    // Nine first-year Japanese entries: codes 1101, 1101, 1102, 1201, 1203, 1301, 1302, 1301 and
    // 1401.
    QCOMPARE(japanese1.Count(), 9);

    ClickSubject(1);
    for (int i = 0; i < 4; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    VerifyShows(japanese1, 4);

    // Mathematics keeps its own position, so it starts at 0 while Japanese stays at 4.
    ClickSubject(2);
    VerifyShows(Expected(m_lookup, 2, "1000", 1), 0);
    ClickSubject(1);
    VerifyShows(japanese1, 4);

    // The same button again shows the same list where it was.
    QWheelEvent wheel(QPointF(600, 100), m_page->mapToGlobal(QPointF(600, 100)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // A positive angleDelta of 120 is one notch up, moving the first entry from 4 to 3. The event
    // is sent to the page, not to the scroll bar.
    QApplication::sendEvent(m_page.get(), &wheel);
    VerifyShows(japanese1, 3);
    ClickSubject(1);
    VerifyShows(japanese1, 3);

    // A shorter list of another grade moves the remembered entry up.
    ClickSubject(2);
    ClickGrade(1);
    ClickSubject(1);
    const MatchList japanese2 = Expected(m_lookup, 1, "2000", 1);
    // Seven second-year entries. Starting at 3 would leave the fifth box empty, so the page shows
    // them from 2 = 7 - 5.
    QCOMPARE(japanese2.Count(), 7);
    VerifyShows(japanese2, 2);
}

// Hover() reports a radio as its id minus 1002: 1005 gives 3, 1013 gives 11, and the field radio
// 1008 gives 6. The combo box and the labels report 0.
void TestSubjectPage::hover_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("hover");

    QTest::newRow("数学 first radio") << 2 << 1003 << 1;
    QTest::newRow("数学 third radio") << 2 << 1005 << 3;
    QTest::newRow("英語 eleventh radio") << 5 << 1013 << 11;
    QTest::newRow("社会 sub-topic radio") << 4 << 1004 << 2;
    QTest::newRow("社会 field 歴史") << 4 << 1008 << 6;
    QTest::newRow("combo box") << 2 << 1016 << 0;
    QTest::newRow("label 大項目") << 2 << 1036 << 0;
    QTest::newRow("社会 label 分野") << 4 << 1037 << 0;
}

// Choosing topic 1 shows the radios so that they can be hovered. Colours are read near the right
// edge of each radio, at mid height.
void TestSubjectPage::hover()
{
    QFETCH(int, subject);
    QFETCH(int, id);
    QFETCH(int, hover);

    ClickSubject(subject);
    ChooseTopic(subject, 1);
    QWidget *panel = PanelWidget(subject);
    CDlgKyokaPanel *dialog = m_page->Panel(subject);
    QAbstractButton *first = Radio(subject, 1003);
    QWidget *target = Control(panel, id);
    QVERIFY(target && target->isVisible());
    const auto edge = [](QWidget *w) { return QPoint(w->width() - 2, w->height() / 2); };

    // The offscreen platform has no pointer: the test sends what it would.
    QEnterEvent enterFirst(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(first, &enterFirst);
    QCOMPARE(dialog->Hover(), 1);
    QCOMPARE(PixelAt(first, edge(first)), kHoverGrey);

    // Straight on to the target: the first radio hears of it only through
    // the panel, which has it repainted in the normal colours. Paints still
    // due from showing the radios come first.
    QCoreApplication::processEvents();
    PaintCounter firstPaints(first);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(target, &enter);
    QCOMPARE(dialog->Hover(), hover);
    if (hover > 0)
        QCOMPARE(PixelAt(target, edge(target)), kHoverGrey);
    // Skipped when the target is the first radio itself, which stays hovered.
    if (id != 1003) {
        // The repaint arrives through the event loop, so the count is polled.
        QTRY_VERIFY(firstPaints.m_paints > 0);
        QCOMPARE(PixelAt(first, edge(first)), QColor(Qt::white));
    }

    // After the leave, Hover() is back to 0 and a hovered target is drawn white again.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(target, &leave);
    QCOMPARE(dialog->Hover(), 0);
    if (hover > 0)
        QCOMPARE(PixelAt(target, edge(target)), QColor(Qt::white));
}

// Points are in the coordinates of the widget that is grabbed: the page for subject 0, the open
// panel otherwise.
void TestSubjectPage::colours_data()
{
    QTest::addColumn<int>("subject"); // 0 for the page itself
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("page left column") << 0 << QPoint(2, 620) << kPanelBlue;
    QTest::newRow("page header band") << 0 << QPoint(293, 10) << kHeaderGrey;
    QTest::newRow("page header end") << 0 << QPoint(980, 28) << kHeaderGrey;
    QTest::newRow("page count label") << 0 << QPoint(929, 14) << kHeaderGrey;
    QTest::newRow("国語 background") << 1 << QPoint(1, 1) << kPanelBlue;
    QTest::newRow("国語 label 大項目") << 1 << QPoint(6, 6) << kLabelBlue;
    QTest::newRow("国語 label 小項目") << 1 << QPoint(6, 170) << kLabelBlue;
    QTest::newRow("国語 frame left") << 1 << QPoint(56, 100) << kLabelBlue;
    // The frame's bottom edge is the single row y = 172: y = 171 is inside and white, and y = 174
    // is below the frame, on the panel's background.
    QTest::newRow("国語 frame bottom") << 1 << QPoint(200, 172) << kLabelBlue;
    QTest::newRow("国語 frame inside") << 1 << QPoint(200, 171) << QColor(Qt::white);
    QTest::newRow("国語 below frame") << 1 << QPoint(200, 174) << kPanelBlue;
    // The bottom row of the frame differs per subject, 317 for English against 121 for science, as
    // the frames differ in height.
    QTest::newRow("英語 frame bottom") << 5 << QPoint(200, 317) << kLabelBlue;
    QTest::newRow("数学 frame bottom") << 2 << QPoint(200, 199) << kLabelBlue;
    QTest::newRow("理科 frame bottom") << 3 << QPoint(200, 121) << kLabelBlue;
    QTest::newRow("社会 field frame") << 4 << QPoint(57, 15) << kLabelBlue;
    QTest::newRow("社会 field box") << 4 << QPoint(272, 15) << QColor(Qt::white);
    QTest::newRow("社会 sub-topic frame") << 4 << QPoint(56, 120) << kLabelBlue;
    QTest::newRow("社会 label 分野") << 4 << QPoint(6, 6) << kLabelBlue;
}

// The page is grabbed without opening anything. A panel is grabbed after its subject button has
// opened it.
void TestSubjectPage::colours()
{
    QFETCH(int, subject);
    QFETCH(QPoint, point);
    QFETCH(QColor, colour);

    QWidget *widget = m_page.get();
    if (subject > 0) {
        ClickSubject(subject);
        widget = PanelWidget(subject);
    }
    QCOMPARE(PixelAt(widget, point), colour);
}

// Ids name controls of the page: 1037 is a sentence box there, 1004 a grade radio and 1033 the
// scroll bar.
void TestSubjectPage::keysSwallowedOnPage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("id"); // a control of the page
    QTest::addColumn<bool>("swallowed");

    QTest::newRow("Backspace on a sentence box") << int(Qt::Key_Backspace) << 1037 << true;
    QTest::newRow("Enter on a sentence box") << int(Qt::Key_Return) << 1037 << true;
    QTest::newRow("Escape on a grade radio") << int(Qt::Key_Escape) << 1004 << true;
    QTest::newRow("Enter on the scroll bar") << int(Qt::Key_Enter) << 1033 << true;
    QTest::newRow("F5 passes") << int(Qt::Key_F5) << 1037 << false;
}

// After the key, nothing may have changed: the page and panel still showing, the same grade and
// sub-topic checked, no refresh, and the same box texts.
void TestSubjectPage::keysSwallowedOnPage()
{
    QFETCH(int, key);
    QFETCH(int, id);
    QFETCH(bool, swallowed);

    ClickGrade(1);
    ClickSubject(2);
    ChooseTopic(2, 2);
    Click(Radio(2, 1004));
    const QStringList boxes = BoxTexts(m_page.get());
    m_page->m_refreshes.clear();

    QTest::keyClick(Control(m_page.get(), id), Qt::Key(key));

    // A swallowed key never reaches SpyPage::keyPressEvent, and F5 reaches it exactly once.
    QCOMPARE(m_page->m_keys.size(), swallowed ? 0u : 1u);
    QVERIFY(m_page->isVisible());
    QVERIFY(PanelWidget(2)->isVisible());
    QVERIFY(Control<QAbstractButton>(m_page.get(), 1004)->isChecked());
    QVERIFY(Radio(2, 1004)->isChecked());
    QVERIFY(m_page->m_refreshes.empty());
    QCOMPARE(BoxTexts(m_page.get()), boxes);
}

// Ids name controls of the panel: 1016 is its combo box and 1004 a sub-topic radio.
void TestSubjectPage::keysSwallowedInPanel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("id"); // a control of the panel
    QTest::addColumn<bool>("swallowed");

    QTest::newRow("Backspace in the combo box") << int(Qt::Key_Backspace) << 1016 << true;
    QTest::newRow("Enter in the combo box") << int(Qt::Key_Return) << 1016 << true;
    QTest::newRow("Escape in the combo box") << int(Qt::Key_Escape) << 1016 << true;
    QTest::newRow("Enter on a radio") << int(Qt::Key_Enter) << 1004 << true;
    QTest::newRow("Escape on a radio") << int(Qt::Key_Escape) << 1004 << true;
    QTest::newRow("F5 passes") << int(Qt::Key_F5) << 1016 << false;
}

// Runs each key first through a panel that has no page, then through the page's mathematics panel.
void TestSubjectPage::keysSwallowedInPanel()
{
    QFETCH(int, key);
    QFETCH(int, id);
    QFETCH(bool, swallowed);

    // The panel on its own, so that only its own filter stands in the way.
    SpyPanel panel;
    // The panel is built on its own, so only its own handling decides which keys reach SpyPanel.
    QVERIFY(panel.Create(nullptr));
    panel.show();
    QComboBox *combo = Control<QComboBox>(&panel, 1016);
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    Click(Control<QAbstractButton>(&panel, 1004));

    QTest::keyClick(Control(&panel, id), Qt::Key(key));

    // The topic and the checked radio must survive the key, and Escape or Enter must not close the
    // panel.
    QCOMPARE(panel.m_keys.size(), swallowed ? 0u : 1u);
    QCOMPARE(combo->currentIndex(), 2);
    QVERIFY(Control<QAbstractButton>(&panel, 1004)->isChecked());
    QVERIFY(panel.isVisible());

    // And in the page's panel the page's state stays as it was.
    ClickSubject(2);
    ChooseTopic(2, 1);
    const QStringList boxes = BoxTexts(m_page.get());
    m_page->m_refreshes.clear();
    QTest::keyClick(Control(PanelWidget(2), id), Qt::Key(key));
    QCOMPARE(m_page->m_keys.size(), swallowed ? 0u : 1u);
    QVERIFY(m_page->m_refreshes.empty());
    QCOMPARE(Combo(2)->currentIndex(), 1);
    QVERIFY(PanelWidget(2)->isVisible());
    QCOMPARE(BoxTexts(m_page.get()), boxes);
}

// Without a checked grade, a subject click shows a message and changes nothing: no panel, buttons
// at home, count zero and subject 0.
void TestSubjectPage::messageWithoutGrade()
{
    QStringList messages;
    // The hook gathers the text of each message box that would have been shown, so none has to be
    // answered.
    const uitest::MessageBoxHook hook(
        [&messages](QWidget *, const QString &text) { messages << text; });
    // The teacher cannot uncheck the grade radios; the test does it directly.
    auto *group = m_page->ButtonGroup(1003);
    // A checked button of an exclusive group cannot be unchecked, so exclusivity is turned off for
    // the unchecking and then restored.
    group->setExclusive(false);
    for (QAbstractButton *radio : group->buttons())
        radio->setChecked(false);
    group->setExclusive(true);

    ClickSubject(2);

    QCOMPARE(messages, QStringList{QStringLiteral("学年を選択してください")});
    for (int subject = 1; subject <= 5; ++subject)
        QVERIFY(!PanelWidget(subject)->isVisible());
    // Button 1008 staying at its home place shows that no panel opened above it.
    QCOMPARE(Control(m_page.get(), 1008)->pos(), QPoint(5, 135));
    QCOMPARE(Control<QLabel>(m_page.get(), 1035)->text(), CountText(0));
    QCOMPARE(m_page->m_nSubject, 0);
}

// QTEST_MAIN creates the QApplication the widgets need before running every slot.
QTEST_MAIN(TestSubjectPage)
#include "TestSubjectPage.moc"
