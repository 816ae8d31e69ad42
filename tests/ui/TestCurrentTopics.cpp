// Today's course of study on the subject page, through the real main window
// and the built-in catalogues: the check box that switches the topic tables,
// the panels in today's tables, the 観点 and 対象 filters with their disabled
// radios, and the keyword search with nothing chosen in either set. The
// expected lists are computed here from the catalogue's columns.
#include "UiTest.h"
#include "core/Catalogues.h"
#include "windows/app/TavikDlg.h"
#include "windows/subject/DlgKyokaShakai.h"
#include "windows/subject/DlgTabKyoka.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

using tavik::CatalogueEntry;
using tavik::CTavikDlg;
using uitest::Click;
using uitest::Control;
using uitest::CountText;

namespace {

constexpr int kCurrentBox = tavik::CDlgTabKyoka::kCurrentSetBox;
constexpr int kFirstAspect = tavik::CDlgTabKyoka::kFirstAspect;
constexpr int kFirstTarget = tavik::CDlgTabKyoka::kFirstTarget;
constexpr int kAspectRadios = 4;
constexpr int kTargetRadios = 3;
constexpr int kPanels[] = {0, 144, 146, 150, 151, 147};
constexpr int kSocialStudies = 4;
constexpr int kFirstField = tavik::CDlgKyokaShakai::kFirstField;
constexpr int kHeaderBottom = 30; // the dark band ends here, in page pixels
constexpr int kFirstBoxTop = 136; // the first sentence box starts here

// A remark as the test reads it from the catalogue.
struct Remark
{
    QString text;
    QString former;
    QString current;
    int aspects = 0;
    int target = 0; // 1 成, 2 課
};
using Remarks = QList<Remark>;

Remarks Subject(int subject)
{
    Remarks out;
    for (const CatalogueEntry &e : tavik::Catalogues::Subject(subject))
        out.append({QStringView(e.text).toString(), QStringView(e.code).toString(),
                    QStringView(e.current).toString(), e.aspects, static_cast<int>(e.target)});
    return out;
}

// The remarks whose code in the set starts with `prefix`; no code, no match.
Remarks Filed(const Remarks &remarks, bool current, const QString &prefix)
{
    Remarks out;
    for (const Remark &r : remarks) {
        const QString &code = current ? r.current : r.former;
        if (!code.isEmpty() && code.startsWith(prefix))
            out.append(r);
    }
    return out;
}

// Aspect radio 1..3 is bit 0..2; target radio 1 成, 2 課; 0 keeps all.
bool Passes(const Remark &r, int aspect, int target)
{
    return (aspect == 0 || (r.aspects >> (aspect - 1)) & 1) && (target == 0 || r.target == target);
}

Remarks Narrowed(const Remarks &remarks, int aspect, int target)
{
    Remarks out;
    for (const Remark &r : remarks) {
        if (Passes(r, aspect, target))
            out.append(r);
    }
    return out;
}

// The enabled radios of both rows: すべて, the checked one, and every choice
// that some remark passes with the other row as it is.
QString Enabled(const Remarks &listed, int aspect, int target)
{
    QString mask;
    for (int a = 0; a < kAspectRadios; ++a) {
        bool on = a == 0 || a == aspect;
        for (const Remark &r : listed)
            on = on || Passes(r, a, target);
        mask += on ? '1' : '0';
    }
    mask += '|';
    for (int t = 0; t < kTargetRadios; ++t) {
        bool on = t == 0 || t == target;
        for (const Remark &r : listed)
            on = on || Passes(r, aspect, t);
        mask += on ? '1' : '0';
    }
    return mask;
}

QStringList FirstFive(const Remarks &remarks)
{
    QStringList texts;
    for (int k = 0; k < uitest::kBoxCount; ++k)
        texts << (k < remarks.size() ? remarks[k].text : QString());
    return texts;
}

} // namespace

class TestCurrentTopics : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsWithTheFormerTables();
    void switchClosesThePanel_data();
    void switchClosesThePanel();
    void currentSubTopic_data();
    void currentSubTopic();
    void scienceGrowsForItsFourthRadio();
    void filtersNarrowAndDisable_data();
    void filtersNarrowAndDisable();
    void filtersResetOnSwitch();
    void wordsAloneFollowTheSet_data();
    void wordsAloneFollowTheSet();
    void keyboardReachesTheNewControls();

private:
    tavik::CDialog *Page() const { return m_dlg->Page(uitest::kSubjectTab); }
    QWidget *Panel(int subject) const
    {
        return Page()->findChild<QWidget *>(QString::number(kPanels[subject]));
    }
    QAbstractButton *Button(int id) const { return Control<QAbstractButton>(Page(), id); }
    QString Count() const { return uitest::LabelText(Page(), 1035); }
    void ChooseTopic(int subject, int index);
    // Grade radio, subject button, main topic and sub-topic radio; a
    // negative topic or radio leaves that step out.
    void Choose(int grade, int subject, int topic, int radio);
    QString EnabledMask() const;
    QString CheckedMask() const;

    std::unique_ptr<CTavikDlg> m_dlg;
};

void TestCurrentTopics::init()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dlg.get()));
}

void TestCurrentTopics::cleanup()
{
    m_dlg.reset();
}

void TestCurrentTopics::ChooseTopic(int subject, int index)
{
    auto *combo = Control<QComboBox>(Panel(subject), 1016);
    QVERIFY(combo);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void TestCurrentTopics::Choose(int grade, int subject, int topic, int radio)
{
    Click(Button(1003 + grade));
    Click(Page()->findChild<QWidget *>(
        QString::number(tavik::CDlgTabKyoka::kSubjectButtons[subject - 1])));
    if (topic >= 0)
        ChooseTopic(subject, topic);
    if (radio >= 0)
        Click(Control(Panel(subject), radio));
}

QString TestCurrentTopics::EnabledMask() const
{
    return uitest::ButtonMask(Page(), kFirstAspect, kFirstAspect + kAspectRadios - 1, true) + '|' +
           uitest::ButtonMask(Page(), kFirstTarget, kFirstTarget + kTargetRadios - 1, true);
}

QString TestCurrentTopics::CheckedMask() const
{
    return uitest::ButtonMask(Page(), kFirstAspect, kFirstAspect + kAspectRadios - 1, false) + '|' +
           uitest::ButtonMask(Page(), kFirstTarget, kFirstTarget + kTargetRadios - 1, false);
}

// Unchecked, nothing saved; the new controls say what they are, and the
// filters sit in the band between the header and the first box.
void TestCurrentTopics::startsWithTheFormerTables()
{
    QAbstractButton *box = Button(kCurrentBox);
    QCOMPARE(box->text(), QStringLiteral("現行の学習指導要領で探す"));
    QVERIFY(!box->isChecked());
    QCOMPARE(QAccessible::queryAccessibleInterface(box)->role(), QAccessible::CheckBox);
    QCOMPARE(CheckedMask(), QString("1000|100"));
    // Nothing listed yet: only すべて is offered.
    QCOMPARE(EnabledMask(), QString("1000|100"));
    const QStringList names{"観点：すべて",
                            "知識・技能",
                            "思考・判断・表現",
                            "主体的に学習に取り組む態度",
                            "対象：すべて",
                            "成果が表れている生徒向け",
                            "成果が表れていない生徒向け"};
    int k = 0;
    for (int id : {1062, 1063, 1064, 1065, 1067, 1068, 1069}) {
        QAbstractButton *radio = Button(id);
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(radio);
        QCOMPARE(iface->role(), QAccessible::RadioButton);
        QCOMPARE(iface->text(QAccessible::Name), names[k++]);
        QVERIFY(radio->geometry().top() > kHeaderBottom);
        QVERIFY(radio->geometry().bottom() < kFirstBoxTop);
        QVERIFY(radio->geometry().right() < Control(Page(), 1033)->x());
    }
    QCOMPARE(uitest::LabelText(Page(), 1061), QStringLiteral("観点"));
    QCOMPARE(uitest::LabelText(Page(), 1066), QStringLiteral("対象"));
    // The grade's neighbours stay where they were.
    QVERIFY(box->geometry().bottom() < Page()->findChild<QWidget *>("1011")->y());
    QVERIFY(box->geometry().top() >= Button(1003)->geometry().bottom());
}

// Either way, the open panel closes, the buttons go home, every panel is
// back at its prompt with the main topics of the set, and nothing is listed.
void TestCurrentTopics::switchClosesThePanel_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QStringList>("formerTopics");
    QTest::addColumn<QStringList>("currentTopics");
    QTest::newRow("数学 2年") << 2 << 1 << QStringList{"数と式", "図形", "数量関係"}
                              << QStringList{"数と式", "図形", "関数", "データの活用", "その他"};
    QTest::newRow("国語, one list")
        << 1 << 2 << QStringList{"漢字・文法", "読むこと", "書くこと", "その他"}
        << QStringList{"言葉の特徴や使い方",
                       "情報の扱い方",
                       "我が国の言語文化",
                       "話すこと・聞くこと",
                       "書くこと",
                       "読むこと",
                       "その他"};
    QTest::newRow("英語") << 5 << 0 << QStringList{"文法事項", "学習について", "その他"}
                          << QStringList{"文法事項", "五つの領域", "学習について", "その他"};
}

void TestCurrentTopics::switchClosesThePanel()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(QStringList, formerTopics);
    QFETCH(QStringList, currentTopics);
    const auto topics = [&] {
        auto *combo = Control<QComboBox>(Panel(subject), 1016);
        QStringList out;
        for (int i = 1; i < combo->count(); ++i)
            out << combo->itemText(i);
        return out;
    };
    QWidget *english = Page()->findChild<QWidget *>("1010");
    const QPoint home = english->pos();
    Choose(grade, subject, 1, -1);
    QCOMPARE(topics(), formerTopics);
    QVERIFY(Count() != CountText(0));
    for (const bool checked : {true, false}) {
        Click(Button(kCurrentBox));
        QCOMPARE(Button(kCurrentBox)->isChecked(), checked);
        QVERIFY(!Panel(subject)->isVisible());
        QCOMPARE(english->pos(), home);
        QCOMPARE(Count(), CountText(0));
        QCOMPARE(uitest::BoxTexts(Page()), QStringList(5, QString()));
        QCOMPARE(Control<QComboBox>(Panel(subject), 1016)->currentIndex(), 0);
        QCOMPARE(topics(), checked ? currentTopics : formerTopics);
        // The grade stays; the subject opens again on a button.
        QVERIFY(Button(1003 + grade)->isChecked());
        Click(Page()->findChild<QWidget *>(
            QString::number(tavik::CDlgTabKyoka::kSubjectButtons[subject - 1])));
        QVERIFY(Panel(subject)->isVisible());
        const Remarks expected = Filed(Subject(subject), checked, QString::number(grade + 1));
        QCOMPARE(Count(), CountText(expected.size()));
        QCOMPARE(uitest::BoxTexts(Page()), FirstFive(expected));
    }
}

// A sub-topic of today's tables lists the remarks filed under it; the radio
// column shows as many radios as the topic has.
void TestCurrentTopics::currentSubTopic_data()
{
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade"); // social studies: the field
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("理科 2年 植物の体のつくりと働き")
        << 3 << 1 << 3 << 1004 << "2302"
        << QStringList{"生物と細胞", "植物の体のつくりと働き", "動物の体のつくりと働き"};
    QTest::newRow("数学 2年 データの分布と箱ひげ図")
        << 2 << 1 << 4 << 1003 << "2401" << QStringList{"データの分布と箱ひげ図", "確率"};
    QTest::newRow("数学 2年 一次関数, single")
        << 2 << 1 << 3 << -1 << "2301" << QStringList{"一次関数"};
    QTest::newRow("英語 1年 過去進行形, radio 11")
        << 5 << 0 << 1 << 1013 << "1111"
        << QStringList{"be動詞",     "一般動詞", "助動詞（can）",    "疑問詞",
                       "複数形",     "命令文",   "三人称単数現在形", "代名詞",
                       "現在進行形", "過去形",   "過去進行形"};
    QTest::newRow("社会 歴史 近現代, any grade")
        << 4 << 1 << 3 << 1004 << "2302" << QStringList{"近代の日本と世界", "現代の日本と世界"};
    QTest::newRow("国語 話すこと・聞くこと")
        << 1 << 2 << 4 << 1003 << "3401" << QStringList{"話すこと", "聞くこと", "話し合うこと"};
}

void TestCurrentTopics::currentSubTopic()
{
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, topic);
    QFETCH(int, radio);
    QFETCH(QString, code);
    QFETCH(QStringList, captions);
    Click(Button(kCurrentBox));
    if (subject == kSocialStudies) {
        Choose(2, subject, -1, -1);
        Click(Control(Panel(subject), kFirstField + grade));
        ChooseTopic(subject, topic);
        Click(Control(Panel(subject), radio));
    } else {
        Choose(grade, subject, topic, radio);
    }
    const auto radios = static_cast<tavik::CDialog *>(Panel(subject))->RadioGroup(1003);
    for (std::size_t i = 0; i < radios.size(); ++i) {
        QCOMPARE(radios[i]->isVisible(), qsizetype(i) < captions.size());
        if (qsizetype(i) < captions.size())
            QCOMPARE(radios[i]->text(), captions[qsizetype(i)]);
    }
    const int checked = radio < 0 ? 1003 : radio;
    QVERIFY(Control<QAbstractButton>(Panel(subject), checked)->isChecked());
    const Remarks expected = Filed(Subject(subject), true, code);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(Count(), CountText(expected.size()));
    QCOMPARE(uitest::BoxTexts(Page()), FirstFive(expected));
}

// Science needs a fourth radio in today's tables: the panel grows, and the
// buttons after it move down as far; back in the former tables, all as before.
void TestCurrentTopics::scienceGrowsForItsFourthRadio()
{
    constexpr int kScience = 3;
    Choose(0, kScience, -1, -1);
    QWidget *panel = Panel(kScience);
    QWidget *social = Page()->findChild<QWidget *>("1009");
    const QSize formerSize = panel->size();
    const QPoint formerSocial = social->pos();
    QCOMPARE(formerSocial.y(), 306);

    Click(Button(kCurrentBox));
    Choose(0, kScience, 4, 1006); // 自然の恵みと火山災害・地震災害
    QWidget *fourth = Control(panel, 1006);
    QVERIFY(fourth->isVisible());
    QCOMPARE(Count(), CountText(Filed(Subject(kScience), true, "1404").size()));
    const int extra = panel->height() - formerSize.height();
    QVERIFY(extra > 0);
    QVERIFY(fourth->geometry().bottom() < panel->height());
    QCOMPARE(social->pos(), formerSocial + QPoint(0, extra));
    // The frame behind the radios reaches below the fourth one.
    const QImage image = panel->grab().toImage();
    QCOMPARE(QColor(image.pixel(60, fourth->geometry().bottom() + 2)), QColor(Qt::white));

    Click(Button(kCurrentBox));
    Choose(0, kScience, -1, -1);
    QCOMPARE(panel->size(), formerSize);
    QCOMPARE(social->pos(), formerSocial);
}

// A filter narrows the page's list in catalogue order, in either set and for
// a topic, a sub-topic or the words alone; a radio whose choice would list
// nothing is disabled, the checked ones and すべて never.
void TestCurrentTopics::filtersNarrowAndDisable_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("grade");
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QList<int>>("clicks"); // filter radios, in order
    QTest::newRow("today's 理科 2年 植物, 思") << true << 3 << 1 << 3 << 1004 << ""
                                               << "2302" << QList<int>{1064};
    QTest::newRow("today's 理科 2年 植物, 思 then 課") << true << 3 << 1 << 3 << 1004 << ""
                                                       << "2302" << QList<int>{1064, 1069};
    QTest::newRow("today's 数学 2年 topic, 成 then 態") << true << 2 << 1 << 2 << -1 << ""
                                                        << "22" << QList<int>{1068, 1065};
    QTest::newRow("former 英語 1年, 課, back to すべて") << false << 5 << 0 << -1 << -1 << ""
                                                         << "1" << QList<int>{1069, 1067};
    QTest::newRow("former 国語 3年 topic, 知") << false << 1 << 2 << 1 << -1 << ""
                                               << "31" << QList<int>{1063};
    QTest::newRow("words alone, today's 2年, 知") << true << 0 << 1 << -1 << -1 << "光合成"
                                                  << "2" << QList<int>{1063};
}

void TestCurrentTopics::filtersNarrowAndDisable()
{
    QFETCH(bool, current);
    QFETCH(int, subject);
    QFETCH(int, grade);
    QFETCH(int, topic);
    QFETCH(int, radio);
    QFETCH(QString, words);
    QFETCH(QString, code);
    QFETCH(QList<int>, clicks);
    if (current)
        Click(Button(kCurrentBox));
    Remarks base;
    if (subject > 0) {
        Choose(grade, subject, topic, radio);
        base = Filed(Subject(subject), current, code);
    } else {
        Click(Button(1003 + grade));
        Control<QLineEdit>(m_dlg.get(), CTavikDlg::kKeywordField)->setText(words);
        for (int s = 1; s <= 5; ++s) {
            for (const Remark &r :
                 Filed(Subject(s), current, s == kSocialStudies ? QString() : code)) {
                if (r.text.contains(words))
                    base.append(r);
            }
        }
    }
    QVERIFY(!base.isEmpty());
    QCOMPARE(EnabledMask(), Enabled(base, 0, 0));
    int aspect = 0;
    int target = 0;
    for (int id : clicks) {
        QVERIFY2(Button(id)->isEnabled(), "a choice that lists something");
        Click(Button(id));
        if (id >= kFirstTarget)
            target = id - kFirstTarget;
        else
            aspect = id - kFirstAspect;
        const Remarks shown = Narrowed(base, aspect, target);
        QCOMPARE(Count(), CountText(shown.size()));
        QCOMPARE(uitest::BoxTexts(Page()), FirstFive(shown));
        QCOMPARE(EnabledMask(), Enabled(base, aspect, target));
    }
    // The filters stay through another choice of the panel.
    if (subject > 0 && topic > 0) {
        ChooseTopic(subject, 0);
        const Remarks grade_ = Filed(Subject(subject), current, QString::number(grade + 1));
        QCOMPARE(Count(), CountText(Narrowed(grade_, aspect, target).size()));
    }
}

void TestCurrentTopics::filtersResetOnSwitch()
{
    Choose(1, 3, -1, -1);
    Click(Button(1065));
    Click(Button(1069));
    QCOMPARE(CheckedMask(), QString("0001|001"));
    Click(Button(kCurrentBox));
    QCOMPARE(CheckedMask(), QString("1000|100"));
    QCOMPARE(EnabledMask(), QString("1000|100"));
    Choose(1, 3, -1, -1);
    const Remarks all = Filed(Subject(3), true, "2");
    QCOMPARE(Count(), CountText(all.size()));
    QCOMPARE(EnabledMask(), Enabled(all, 0, 0));
}

// With nothing chosen the words search the checked grade in the set in use:
// second-year 光合成 is found only in today's tables.
void TestCurrentTopics::wordsAloneFollowTheSet_data()
{
    QTest::addColumn<bool>("current");
    QTest::addColumn<int>("grade");
    QTest::addColumn<QString>("word");
    QTest::newRow("former 2年 光合成") << false << 1 << "光合成";
    QTest::newRow("today's 2年 光合成") << true << 1 << "光合成";
    QTest::newRow("today's 1年 光合成") << true << 0 << "光合成";
    QTest::newRow("today's 2年 箱ひげ図") << true << 1 << "箱ひげ図";
}

void TestCurrentTopics::wordsAloneFollowTheSet()
{
    QFETCH(bool, current);
    QFETCH(int, grade);
    QFETCH(QString, word);
    if (current)
        Click(Button(kCurrentBox));
    Click(Button(1003 + grade));
    Control<QLineEdit>(m_dlg.get(), CTavikDlg::kKeywordField)->setText(word);
    Remarks expected;
    int science = 0;
    for (int s = 1; s <= 5; ++s) {
        const QString prefix = s == kSocialStudies ? QString() : QString::number(grade + 1);
        for (const Remark &r : Filed(Subject(s), current, prefix)) {
            if (r.text.contains(word)) {
                expected.append(r);
                science += s == 3;
            }
        }
    }
    QCOMPARE(Count(), CountText(expected.size()));
    QCOMPARE(uitest::BoxTexts(Page()), FirstFive(expected));
    if (word == "光合成")
        QCOMPARE(science > 0, current && grade == 1);
}

// Tab reaches the check box and both filter rows; Space switches the set
// and chooses a filter, as a click does.
void TestCurrentTopics::keyboardReachesTheNewControls()
{
    Choose(1, 3, -1, -1);
    QAbstractButton *box = Button(kCurrentBox);
    QVERIFY(box->focusPolicy() & Qt::TabFocus);
    box->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Space);
    QVERIFY(box->isChecked());
    QVERIFY(!Panel(3)->isVisible());
    Choose(1, 3, -1, -1);
    for (int id : {kFirstAspect, kFirstTarget})
        QVERIFY(Button(id)->focusPolicy() & Qt::TabFocus);
    QAbstractButton *thinking = Button(1064);
    QVERIFY(thinking->isEnabled());
    thinking->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(thinking->hasFocus());
    QTest::keyClick(thinking, Qt::Key_Space);
    QVERIFY(thinking->isChecked());
    QCOMPARE(Count(), CountText(Narrowed(Filed(Subject(3), true, "2"), 2, 0).size()));
}

QTEST_MAIN(TestCurrentTopics)
#include "TestCurrentTopics.moc"
