/*
 * Turns a class of students into CSV text or tab-separated clipboard rows, and reads such CSV text
 * back into students. Writing quotes a cell only when it holds the separator, a quote or a line
 * break. Reading runs the Parser one record at a time: the first record must be exactly the three
 * header cells, blank records are skipped, and every other record must have three cells within the
 * cell length and the student count, or the whole read fails with the line and fault and no
 * students.
 */
#include "DraftCsv.h"

#include "ClassDrafts.h"
#include "core/RemarkNote.h"

#include <optional>

namespace tavik {

namespace {

constexpr std::size_t kColumns = 3;
constexpr std::size_t kMaxStudents = ClassDrafts::kMaxStudents;

// Each digit from std::to_string is widened to one char16_t, so 42 becomes u"42".
std::u16string Number(std::size_t n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

// Puts the 1-based line number in front of the message, giving the "3行目：…" form that ReadResult's
// error holds.
std::u16string Fault(int line, std::u16string_view fault)
{
    return Number(static_cast<std::size_t>(line)) + u"行目：" + std::u16string(fault);
}

// The cell as it is, or quoted with its quotes doubled when it holds one of
// `special`.
std::u16string Cell(std::u16string_view text, std::u16string_view special)
{
    if (text.find_first_of(special) == std::u16string_view::npos)
        return std::u16string(text);
    // Example: a"b with a quote in `special` becomes "a""b", the inner quote doubled and the whole
    // cell wrapped.
    std::u16string quoted = u"\"";
    for (char16_t c : text) {
        if (c == u'"')
            quoted += u'"';
        quoted += c;
    }
    quoted += u'"';
    return quoted;
}

std::u16string Row(const Student &student, char16_t separator, std::u16string_view special,
                   std::u16string_view end)
{
    return Cell(student.number, special) + separator + Cell(student.name, special) + separator +
           Cell(student.draft, special) + std::u16string(end);
}

// Splits the text into records of cells, RFC 4180 with any line break.
class Parser
{
public:
    explicit Parser(std::u16string_view text) : m_text(text) {}

    struct Record
    {
        int line = 0;
        std::vector<std::u16string> cells;
    };

    // The next record, nullopt at the end or on a fault (then Error is set).
    std::optional<Record> Next()
    {
        // Once a fault is set, every later call returns nullopt, which ends Read's loop so that it
        // can check Error.
        if (m_at >= m_text.size() || !m_error.empty())
            return std::nullopt;
        Record record;
        // A record is reported at the line it starts on, even when a quoted cell carries it over
        // several lines.
        record.line = m_line;
        std::u16string cell;
        bool quoted = false;
        int quoteLine = 0;
        bool afterQuote = false;
        while (m_at < m_text.size()) {
            const char16_t c = m_text[m_at];
            if (quoted) {
                // m_at is advanced before c is looked at, so SkipBreak finds m_at already past the
                // break it was given.
                ++m_at;
                if (c == u'"') {
                    if (m_at < m_text.size() && m_text[m_at] == u'"') {
                        cell += u'"';
                        ++m_at;
                    } else {
                        quoted = false;
                        afterQuote = true;
                    }
                } else if (c == u'\r' || c == u'\n') {
                    // CR, LF or CRLF inside quotes each become one "\n" in the cell and count as
                    // one line.
                    SkipBreak(c);
                    cell += u'\n';
                } else {
                    cell += c;
                }
                continue;
            }
            if (c == u',') {
                ++m_at;
                record.cells.push_back(std::move(cell));
                cell.clear();
                afterQuote = false;
            } else if (c == u'\r' || c == u'\n') {
                ++m_at;
                SkipBreak(c);
                break;
            } else if (afterQuote) {
                m_error = Fault(m_line, u"引用符で閉じた欄のあとに文字があります");
                return std::nullopt;
            } else if (c == u'"') {
                // A quote opens a cell only as its first character; ab"c is a fault, not a literal
                // quote.
                if (!cell.empty()) {
                    m_error = Fault(m_line, u"引用符で囲まれていない欄に引用符があります");
                    return std::nullopt;
                }
                ++m_at;
                quoted = true;
                quoteLine = m_line;
            } else {
                ++m_at;
                cell += c;
            }
        }
        // The text ended inside quotes; the fault names the line where the quote opened, not the
        // last line.
        if (quoted) {
            m_error = Fault(quoteLine, u"引用符が閉じられていません");
            return std::nullopt;
        }
        // The last cell is pushed even when it is empty, so every record has at least one cell and
        // "a," gives two cells, "a" and "".
        record.cells.push_back(std::move(cell));
        return record;
    }

    const std::u16string &Error() const { return m_error; }

private:
    // After a line break `c` read at m_at - 1: a CRLF is one break.
    void SkipBreak(char16_t c)
    {
        if (c == u'\r' && m_at < m_text.size() && m_text[m_at] == u'\n')
            ++m_at;
        ++m_line;
    }

    std::u16string_view m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    std::u16string m_error;
};

std::u16string HeaderFault()
{
    return u"見出しが「" + std::u16string(DraftCsv::kHeader) + u"」ではありません";
}

bool IsBlank(const std::vector<std::u16string> &cells)
{
    for (const std::u16string &cell : cells) {
        if (!cell.empty())
            return false;
    }
    return true;
}

} // namespace

std::u16string DraftCsv::Write(const std::vector<Student> &students)
{
    // The header and every row end in CRLF, the last row included.
    std::u16string text = std::u16string(kHeader) + u"\r\n";
    for (const Student &student : students)
        text += Row(student, u',', u",\"\r\n", u"\r\n");
    return text;
}

std::u16string DraftCsv::ClipboardRows(const std::vector<Student> &students)
{
    std::u16string text;
    for (const Student &student : students)
        text += Row(student, u'\t', u"\t\"\r\n", u"\n");
    return text;
}

std::u16string DraftCsv::UndecodableError(int line)
{
    return Fault(line, u"文字コードを読み取れません（UTF-8でもShift_JISでもありません）");
}

DraftCsv::ReadResult DraftCsv::Read(std::u16string_view text)
{
    // A leading U+FEFF is dropped so that the first header cell can compare equal to 番号.
    if (!text.empty() && text.front() == u'\uFEFF')
        text.remove_prefix(1);
    Parser parser(text);
    ReadResult result;
    bool header = false;
    while (std::optional<Parser::Record> record = parser.Next()) {
        if (!header) {
            const std::vector<std::u16string> names{u"番号", u"名前", u"所見"};
            // The header must match cell for cell, so an extra column or a stray space makes the
            // whole file unreadable.
            if (record->cells != names)
                return {{}, Fault(record->line, HeaderFault())};
            header = true;
            continue;
        }
        // An empty line, or one of only commas such as ",,", gives only empty cells and is
        // skipped.
        if (IsBlank(record->cells))
            continue;
        if (record->cells.size() != kColumns)
            return {{},
                    Fault(record->line,
                          u"列が3つではなく" + Number(record->cells.size()) + u"つあります")};
        for (std::size_t i = 0; i < record->cells.size(); ++i) {
            if (RemarkNote::Length(record->cells[i]) > kMaxCell)
                return {{},
                        Fault(record->line, Number(i + 1) + u"列目が" +
                                                Number(static_cast<std::size_t>(kMaxCell)) +
                                                u"字を超えています")};
        }
        // Checked before the push, so the file may hold exactly kMaxStudents students and the next
        // nonblank record fails.
        if (result.students.size() >= kMaxStudents)
            return {{},
                    Fault(record->line, u"生徒が" + Number(kMaxStudents) + u"人を超えています")};
        result.students.push_back(Student{std::move(record->cells[0]), std::move(record->cells[1]),
                                          std::move(record->cells[2])});
    }
    // A parser fault ends the loop just as the end of the text does, so the two must be told apart
    // here.
    if (!parser.Error().empty())
        return {{}, parser.Error()};
    if (!header)
        return {{}, Fault(1, HeaderFault())};
    return result;
}

} // namespace tavik
