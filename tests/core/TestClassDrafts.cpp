// The drafts of a class: the name put into a remark, the count against the
// limit, the sentences shared between students as drafts are added, edited
// and removed, and whether ending would lose a draft.
#include "core/drafts/ClassDrafts.h"

#include <QtTest>

using namespace tavik;

namespace {

// A UTF-16 copy of a QString, for ClassDrafts' std::u16string parameters.
std::u16string U(const QString &text)
{
    return text.toStdU16String();
}

// "start+length" for each range.
QStringList Ranges(const std::vector<ClassDrafts::Range> &ranges)
{
    QStringList list;
    for (const ClassDrafts::Range &range : ranges)
        list << QStringLiteral("%1+%2").arg(range.start).arg(range.length);
    return list;
}

// '1' for each student who shares a sentence.
QString Marks(const ClassDrafts &drafts)
{
    QString marks;
    for (int i = 0; i < drafts.Count(); ++i)
        marks += drafts.SharesSentence(i) ? '1' : '0';
    return marks;
}

// Adds each name, then sets that student's draft by the new last index. drafts.value(i) gives an
// empty string past the list's end, so passing {} leaves every draft empty.
ClassDrafts MakeClass(const QStringList &names, const QStringList &drafts)
{
    ClassDrafts model;
    for (qsizetype i = 0; i < names.size(); ++i) {
        model.Add(U(names[i]));
        model.SetDraft(model.Count() - 1, U(drafts.value(i)));
    }
    return model;
}

} // namespace

class TestClassDrafts : public QObject
{
    Q_OBJECT

private slots:
    void appendRemark_data();
    void appendRemark();
    void count_data();
    void count();
    void sharedSentences_data();
    void sharedSentences();
    void draftsHolding();
    void needsSaving();
    void students();
    void limit();
};

// The rows cover these cases. Each ○○ becomes the name, while an empty name leaves the marks in
// place. 「教科名」 is not touched. A line break joins a non-empty draft unless the draft already ends
// in one. A lone ○ is left as it is.
void TestClassDrafts::appendRemark_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("draft");
    QTest::addColumn<QString>("remark");
    QTest::addColumn<QString>("result");
    QTest::newRow("several marks, empty draft") << "山田花子"
                                                << ""
                                                << "○○さんは、○○さんらしく努力した。"
                                                << "山田花子さんは、山田花子さんらしく努力した。";
    QTest::newRow("empty name leaves the marks") << ""
                                                 << ""
                                                 << "○○さんは努力した。"
                                                 << "○○さんは努力した。";
    QTest::newRow("subject mark stays") << "太郎"
                                        << ""
                                        << "○○さんは「教科名」に励んだ。"
                                        << "太郎さんは「教科名」に励んだ。";
    QTest::newRow("a line break before") << "太郎"
                                         << "明るい。"
                                         << "○○さんは努力した。"
                                         << "明るい。\n太郎さんは努力した。";
    QTest::newRow("no second line break") << "太郎"
                                          << "明るい。\n"
                                          << "○○さんは努力した。"
                                          << "明るい。\n太郎さんは努力した。";
    QTest::newRow("a single mark half is no mark") << "太郎"
                                                   << ""
                                                   << "○だ。"
                                                   << "○だ。";
}

void TestClassDrafts::appendRemark()
{
    QFETCH(QString, name);
    QFETCH(QString, draft);
    QFETCH(QString, remark);
    QFETCH(QString, result);
    ClassDrafts model = MakeClass({name}, {draft});
    model.AppendRemark(0, U(remark));
    QCOMPARE(QString::fromStdU16String(model.At(0).draft), result);
}

void TestClassDrafts::count_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("countText");
    QTest::newRow("empty") << "" << 0 << "0／200字";
    QTest::newRow("line breaks are not counted") << "あい\nう\r\nえ\n" << 4 << "4／200字";
    // U+20BB7 takes two UTF-16 units.
    QTest::newRow("a pair is one character") << "\U00020BB7野家。" << 4 << "4／200字";
    QTest::newRow("spaces count") << "あ　い u" << 5 << "5／200字";
}

void TestClassDrafts::count()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QFETCH(QString, countText);
    QCOMPARE(DraftText::Count(U(text)), count);
    // CountText formats a count against a limit, here 200.
    QCOMPARE(QString::fromStdU16String(DraftText::CountText(count, 200)), countText);
}

// Each row applies one optional change, then checks student 0's shared ranges and every student's
// mark.
void TestClassDrafts::sharedSentences_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("drafts");
    // Applied after the drafts: "edit" sets student `index`'s draft to
    // `text`, "remove" removes the student, "rename" renames them.
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("firstShared");
    QTest::addColumn<QString>("marks");

    const QStringList names{"太郎", "花子", "次郎"};
    QTest::newRow("one sentence in two drafts")
        << names << QStringList{"明るい。よく学ぶ。", "よく学ぶ。", "静かだ。"} << "" << 0 << ""
        << QStringList{"4+5"} << "110";
    // 太郎さんは努力した。 spans ten units. With each student's own name taken into account, it equals 花子's
    // draft, although the two differ as plain text.
    QTest::newRow("names put back before comparing")
        << names
        << QStringList{"太郎さんは努力した。\n　花子さんと話す。", "花子さんは努力した。", ""} << ""
        << 0 << "" << QStringList{"0+10"} << "110";
    QTest::newRow("own repeated sentence is not shared")
        << names << QStringList{"よく学ぶ。よく学ぶ。", "明るい。", ""} << "" << 0 << ""
        << QStringList{} << "000";
    QTest::newRow("last sentence without its end mark")
        << names << QStringList{"明るい。よく学ぶ", "よく学ぶ", ""} << "" << 0 << ""
        << QStringList{"4+4"} << "110";
    QTest::newRow("！ and ？ end sentences")
        << names << QStringList{"すごい！どうか？", "どうか？", "すごい！"} << "" << 0 << ""
        << QStringList{"0+4", "4+4"} << "111";
    QTest::newRow("added") << names << QStringList{"明るい。", "", ""} << "edit" << 2
                           << "元気だ。明るい。" << QStringList{"0+4"} << "101";
    QTest::newRow("edited away") << names << QStringList{"明るい。", "明るい。", ""} << "edit" << 1
                                 << "明るくない。" << QStringList{} << "000";
    QTest::newRow("edited, a third keeps it")
        << names << QStringList{"明るい。", "明るい。", "明るい。"} << "edit" << 1 << "暗い。"
        << QStringList{"0+4"} << "101";
    // After student 1 is removed only two students remain. So marks has two digits, and nothing is
    // shared.
    QTest::newRow("removed") << names << QStringList{"明るい。", "明るい。", "静かだ。"} << "remove"
                             << 1 << "" << QStringList{} << "00";
    // After the rename, student 1 is called 花. So 花子 in that draft no longer reads as the name,
    // and the two sentences differ.
    QTest::newRow("renamed: the old name no longer goes back")
        << names << QStringList{"太郎は明るい。", "花子は明るい。", ""} << "rename" << 1 << "花"
        << QStringList{} << "000";
}

// An empty change applies nothing; only the three named changes are recognised.
void TestClassDrafts::sharedSentences()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, drafts);
    QFETCH(QString, change);
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QStringList, firstShared);
    QFETCH(QString, marks);
    ClassDrafts model = MakeClass(names, drafts);
    if (change == "edit")
        model.SetDraft(index, U(text));
    else if (change == "remove")
        model.Remove(index);
    else if (change == "rename")
        model.SetName(index, U(text));
    QCOMPARE(Ranges(model.SharedSentences(0)), firstShared);
    QCOMPARE(Marks(model), marks);
}

// Counts the drafts that still hold the remark once names are taken into account. All three count
// at first, although two carry a name and the nameless student's draft keeps ○○. Editing one of
// them drops the count to 2. Removing student 0 leaves only the nameless one, and unrelated text
// matches no draft.
void TestClassDrafts::draftsHolding()
{
    const std::u16string remark = u"○○さんは毎日よく努力した。";
    ClassDrafts model = MakeClass({"太郎", "花子", "", "次郎"}, {});
    for (int i = 0; i < 3; ++i)
        model.AppendRemark(i, remark);
    QCOMPARE(model.DraftsHolding(remark), 3);
    // The teacher edits one of them: it no longer holds the remark whole.
    model.SetDraft(1, u"花子さんは毎日努力した。");
    QCOMPARE(model.DraftsHolding(remark), 2);
    model.Remove(0);
    QCOMPARE(model.DraftsHolding(remark), 1);
    QCOMPARE(model.DraftsHolding(u"明るい。"), 0);
}

// The order matters here. Names alone never need saving. Any written draft does, until MarkSaved.
// Removing a student who has a draft does too, but clearing the last draft to empty does not.
// Replace leaves a class that was just read as saved, even after an unsaved edit.
void TestClassDrafts::needsSaving()
{
    ClassDrafts model;
    QVERIFY(!model.NeedsSaving());
    model.AddNames(u"太郎\n花子");
    model.SetName(0, u"太一");
    QVERIFY2(!model.NeedsSaving(), "nothing written yet");
    model.AppendRemark(0, u"明るい。");
    QVERIFY(model.NeedsSaving());
    model.MarkSaved();
    QVERIFY(!model.NeedsSaving());
    model.SetDraft(1, u"静かだ。");
    QVERIFY(model.NeedsSaving());
    model.MarkSaved();
    model.Remove(1);
    QVERIFY2(model.NeedsSaving(), "a removed draft is a change");
    model.SetDraft(0, u"");
    QVERIFY2(!model.NeedsSaving(), "no draft left to lose");
    model.SetDraft(0, u"元気だ。");
    model.Replace({{u"1", u"太郎", u"明るい。"}});
    QVERIFY2(!model.NeedsSaving(), "a class just read is in its file");
}

void TestClassDrafts::students()
{
    ClassDrafts model;
    QCOMPARE(model.Current(), -1);
    // AddNames trims half-width and full-width spaces and tabs, skips blank lines, numbers
    // students from 1 and makes the first one current.
    QCOMPARE(model.AddNames(u"  山田 太郎　\r\n\n花子\n\t\n次郎"), 3);
    QCOMPARE(QString::fromStdU16String(model.At(0).name), "山田 太郎");
    QCOMPARE(QString::fromStdU16String(model.At(2).number), "3");
    QCOMPARE(model.Current(), 0);
    QCOMPARE(model.AddNames(u"\n"), 0);
    QCOMPARE(model.Current(), 0);
    model.SetNumber(2, u"12");
    // Add numbers a new student one past the last number when that is a plain number, so 12 is
    // followed by 13. After "13番" it falls back to the position, giving 5 for the fifth student.
    model.Add();
    QCOMPARE(QString::fromStdU16String(model.At(3).number), "13");
    model.SetNumber(3, u"13番");
    model.Add();
    QCOMPARE(QString::fromStdU16String(model.At(4).number), "5");

    // Removing before the current student keeps the same student current.
    model.SetCurrent(2);
    model.Remove(0);
    QCOMPARE(model.Current(), 1);
    QCOMPARE(QString::fromStdU16String(model.At(model.Current()).name), "次郎");
    // Removing the last student makes the one before it current.
    model.SetCurrent(3);
    model.Remove(3);
    QCOMPARE(model.Current(), 2);
    while (model.Count() > 0)
        model.Remove(0);
    QCOMPARE(model.Current(), -1);

    // A full class takes no more.
    QString names;
    // kMaxStudents + 5 names are offered to the emptied class, and exactly kMaxStudents are taken.
    for (int i = 0; i < ClassDrafts::kMaxStudents + 5; ++i)
        names += QStringLiteral("生徒%1\n").arg(i);
    QCOMPARE(model.AddNames(U(names)), ClassDrafts::kMaxStudents);
    QVERIFY(!model.Add());
    QCOMPARE(model.Count(), ClassDrafts::kMaxStudents);
}

// The limit starts at 200, and SetLimit clamps it into kMinLimit to kMaxLimit. OverLimitText is
// empty at the limit and names the excess beyond it: 214 − 200 = 14.
void TestClassDrafts::limit()
{
    ClassDrafts model;
    QCOMPARE(model.Limit(), 200);
    model.SetLimit(5);
    QCOMPARE(model.Limit(), ClassDrafts::kMinLimit);
    model.SetLimit(5000);
    QCOMPARE(model.Limit(), ClassDrafts::kMaxLimit);
    QCOMPARE(QString::fromStdU16String(DraftText::OverLimitText(214, 200)),
             "上限を14字超えています");
    QVERIFY(DraftText::OverLimitText(200, 200).empty());
    QCOMPARE(QString::fromStdU16String(DraftText::SharedText(2)),
             "ほかの生徒と同じ文が2つあります");
}

// Runs the tests without a GUI application. The moc output is included because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TestClassDrafts)
#include "TestClassDrafts.moc"
