// The class as a CSV file and as rows for a spreadsheet: what goes out
// comes back the same, a file as a spreadsheet saves it is read, and every
// bad file is refused with its line and its fault.
#include "core/drafts/ClassDrafts.h"
#include "core/drafts/DraftCsv.h"

#include <QtTest>

using namespace tavik;

namespace {

using Rows = QList<QStringList>;

// Inverse of ToStudents: number, name and draft, in that order, so read results compare directly
// with the data tables.
Rows ToRows(const std::vector<Student> &students)
{
    Rows rows;
    for (const Student &s : students)
        rows << QStringList{QString::fromStdU16String(s.number), QString::fromStdU16String(s.name),
                            QString::fromStdU16String(s.draft)};
    return rows;
}

// row.value gives an empty string for a missing column, so a short row becomes a student with
// empty fields.
std::vector<Student> ToStudents(const Rows &rows)
{
    std::vector<Student> students;
    for (const QStringList &row : rows)
        students.push_back({row.value(0).toStdU16String(), row.value(1).toStdU16String(),
                            row.value(2).toStdU16String()});
    return students;
}

// A file of the header and `count` rows of one student each.
QString ManyRows(int count, int draftLength = 3)
{
    // The header Read demands, then CRLF after each record as Write puts it. ManyRows(2) gives the
    // header and the rows "1,生徒,あああ" and "2,生徒,あああ", so student i is on file line i + 1.
    QString text = QStringLiteral("番号,名前,所見\r\n");
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("%1,生徒,%2\r\n").arg(i).arg(QString(draftLength, QChar(u'あ')));
    return text;
}

} // namespace

class TestDraftCsv : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void written();
    void read_data();
    void read();
    void badFile_data();
    void badFile();
    void clipboardRows_data();
    void clipboardRows();
};

void TestDraftCsv::roundTrip_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::newRow("empty class") << Rows{};
    QTest::newRow("plain") << Rows{{"1", "山田太郎", "明るい。"}, {"2", "花子", ""}};
    // Cells that force quoting: a comma, quotes that must be doubled, line feeds including one
    // that ends a draft, a lone quote, and a draft of only two quotes.
    QTest::newRow("commas, quotes, line breaks")
        << Rows{{"1", "山田,太郎", "「はい」と\"言う\"。\n次の行。\n"},
                {"2", "\"", ",\n,"},
                {"3", "", "\"\""}};
    // Edge spaces, tabs and the ideographic space must survive, so neither Write nor Read may trim
    // a cell.
    QTest::newRow("tab and spaces kept") << Rows{{" 4 ", "\t花子", "　あ\tい "}};
    QTest::newRow("outside the BMP") << Rows{{"1", "\U00020BB7野", "\U0001F600。"}};
}

void TestDraftCsv::roundTrip()
{
    QFETCH(Rows, rows);
    const std::u16string text = DraftCsv::Write(ToStudents(rows));
    const DraftCsv::ReadResult plain = DraftCsv::Read(text);
    QCOMPARE(QString::fromStdU16String(plain.error), QString());
    QCOMPARE(ToRows(plain.students), rows);
    // As the file holds it: after a byte-order mark.
    const DraftCsv::ReadResult marked = DraftCsv::Read(u"\uFEFF" + text);
    // Read must drop the leading U+FEFF; if it stayed, it would start the first header cell, the
    // header would not match and an error would show here.
    QCOMPARE(QString::fromStdU16String(marked.error), QString());
    QCOMPARE(ToRows(marked.students), rows);
}

void TestDraftCsv::written()
{
    const std::u16string text =
        DraftCsv::Write(ToStudents({{"1", "山田", "a,b"}, {"2", "x\"y", "1行\n2行"}}));
    // Only cells holding a comma, a quote or a line break are quoted, and a quote inside is
    // doubled. Records end in CRLF, while a line feed inside a cell stays a bare LF.
    QCOMPARE(QString::fromStdU16String(text),
             "番号,名前,所見\r\n1,山田,\"a,b\"\r\n2,\"x\"\"y\",\"1行\n2行\"\r\n");
}

void TestDraftCsv::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::newRow("line feeds, no final break")
        << "番号,名前,所見\n1,太郎,明るい。" << Rows{{"1", "太郎", "明るい。"}};
    // Empty lines and a record of only empty cells are skipped; a row with any filled cell is
    // kept, as the empty cells case shows.
    QTest::newRow("blank lines and empty rows skipped")
        << "番号,名前,所見\r\n\r\n1,太郎,明るい。\r\n,,\r\n\r\n"
        << Rows{{"1", "太郎", "明るい。"}};
    // Quoted header cells still match, and the CRLF inside the quoted draft comes back as one line
    // feed.
    QTest::newRow("quoted header and cells")
        << "\"番号\",\"名前\",\"所見\"\r\n\"1\",\"太郎\",\"a\r\nb\"\r\n"
        << Rows{{"1", "太郎", "a\nb"}};
    // A lone CR ends a record, and inside a quoted cell it is read as a line feed.
    QTest::newRow("CR alone in a cell")
        << "番号,名前,所見\r1,太郎,\"a\rb\"\r" << Rows{{"1", "太郎", "a\nb"}};
    QTest::newRow("empty cells") << "番号,名前,所見\n,,あ\n2,,\n"
                                 << Rows{{"", "", "あ"}, {"2", "", ""}};
    // 200 students and 5,000 characters in a cell are the limits themselves and pass; one more of
    // either is refused in badFile_data.
    QTest::newRow("200 students") << ManyRows(200) << [] {
        Rows rows;
        for (int i = 1; i <= 200; ++i)
            rows << QStringList{QString::number(i), "生徒", "あああ"};
        return rows;
    }();
    QTest::newRow("a cell of 5,000 characters")
        << ManyRows(1, 5000) << Rows{{"1", "生徒", QString(5000, QChar(u'あ'))}};
}

void TestDraftCsv::read()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    const DraftCsv::ReadResult result = DraftCsv::Read(text.toStdU16String());
    QCOMPARE(QString::fromStdU16String(result.error), QString());
    QCOMPARE(ToRows(result.students), rows);
}

void TestDraftCsv::badFile_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("empty file") << ""
                                << "1行目：見出しが「番号,名前,所見」ではありません";
    QTest::newRow("other header") << "出席番号,氏名,所見\n1,a,b\n"
                                  << "1行目：見出しが「番号,名前,所見」ではありません";
    QTest::newRow("two columns") << "番号,名前,所見\n1,太郎,a\n2,花子\n"
                                 << "3行目：列が3つではなく2つあります";
    QTest::newRow("four columns, after a cell of two lines")
        << "番号,名前,所見\n1,太郎,\"a\nb\"\n2,花子,c,d\n"
        << "4行目：列が3つではなく4つあります";
    // The fault is reported at the line where the open quote starts, not at the line where the
    // text runs out.
    QTest::newRow("unclosed quote") << "番号,名前,所見\n1,太郎,\"明るい。\n2,花子,静か。\n"
                                    << "2行目：引用符が閉じられていません";
    QTest::newRow("text after a closing quote") << "番号,名前,所見\n1,\"太郎\"x,a\n"
                                                << "2行目：引用符で閉じた欄のあとに文字があります";
    QTest::newRow("quote inside a plain cell")
        << "番号,名前,所見\n1,太郎,\"a\"\n2,花\"子,b\n"
        << "3行目：引用符で囲まれていない欄に引用符があります";
    QTest::newRow("201 students") << ManyRows(201) << "202行目：生徒が200人を超えています";
    QTest::newRow("a cell over 5,000 characters")
        << ManyRows(1, 5001) << "2行目：3列目が5000字を超えています";
}

void TestDraftCsv::badFile()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const DraftCsv::ReadResult result = DraftCsv::Read(text.toStdU16String());
    QCOMPARE(QString::fromStdU16String(result.error), error);
    // A refused file yields no students at all, even when the rows before the fault were good.
    QVERIFY(result.students.empty());
}

void TestDraftCsv::clipboardRows_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty class") << Rows{} << "";
    // Clipboard rows are tab-separated, with a line feed after every row including the last, and
    // they have no header.
    QTest::newRow("plain rows") << Rows{{"1", "太郎", "明るい。"}, {"2", "花子", ""}}
                                << "1\t太郎\t明るい。\n2\t花子\t\n";
    QTest::newRow("line breaks quoted")
        << Rows{{"1", "太郎", "一行目。\n二行目。"}} << "1\t太郎\t\"一行目。\n二行目。\"\n";
    // Only cells holding a tab, a quote or a line break are quoted here; a comma needs none, since
    // tabs separate the cells.
    QTest::newRow("quotes and tabs quoted, commas not")
        << Rows{{"1", "a\tb", "「x」\"y\",z"}} << "1\t\"a\tb\"\t\"「x」\"\"y\"\",z\"\n";
}

void TestDraftCsv::clipboardRows()
{
    QFETCH(Rows, rows);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdU16String(DraftCsv::ClipboardRows(ToStudents(rows))), text);
}

QTEST_GUILESS_MAIN(TestDraftCsv)
#include "TestDraftCsv.moc"
