// The class as a table: a CSV file with the header 番号,名前,所見 (quoted as
// RFC 4180 has it, records ending in CRLF) and the tab-separated rows that a
// spreadsheet pastes into three columns. Works on decoded text: turning
// bytes into text, and back, is the caller's part.
//
// A file that cannot be read whole is not read at all: the result names the
// line and the fault, and holds no students.
#pragma once

#include "Student.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class DraftCsv
{
public:
    static constexpr std::u16string_view kHeader = u"番号,名前,所見";
    // Characters a cell may hold.
    static constexpr int kMaxCell = 5000;

    struct ReadResult
    {
        std::vector<Student> students;
        // "3行目：…", empty when the file was read.
        std::u16string error;
    };

    static std::u16string Write(const std::vector<Student> &students);
    // `text` may begin with a byte-order mark; line breaks in a cell become "\n".
    static ReadResult Read(std::u16string_view text);
    // One row a student, 番号<TAB>名前<TAB>所見, each ending in a line break.
    static std::u16string ClipboardRows(const std::vector<Student> &students);

    // The error of a file whose bytes at line `line` are no text.
    static std::u16string UndecodableError(int line);
};

} // namespace tavik
