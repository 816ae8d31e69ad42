// Reads one catalogue file and checks every line, comments starting with '#'
// and blank lines aside. Subject files: `CODE<TAB>CURRENT<TAB>観点<TAB>対象<TAB>TEXT`;
// the overall and record files: `CODE<TAB>TEXT`. Each fault becomes
// "file:line: message", the message naming the column at fault.
#pragma once

#include "core/topics/TopicSet.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavik::tools {

struct ParsedEntry
{
    int line = 0;
    std::string code;    // ASCII; empty for a subject remark without one
    std::string current; // subject files: the key code in today's tables, or empty
    std::string aspects; // subject files: 知, 思 and 態 as written
    std::string target;  // subject files: 成 or 課
    std::string text;    // UTF-8, checked
};

class CatalogueParser
{
public:
    // Subject files carry key codes for subject 1 to 5; the overall and
    // record files carry sixteen flag characters, read by different rules.
    enum class Kind
    {
        Subject,
        Overall,
        Record
    };

    // No remark is longer; a longer text is a paste gone wrong.
    static constexpr std::size_t kMaxTextLength = 400;

    CatalogueParser(Kind kind, int subject, std::string displayName);

    // Parses the whole content of a file; true when it had no fault.
    bool Parse(std::string_view content);

    const std::vector<ParsedEntry> &Entries() const { return m_entries; }
    const std::vector<std::string> &Errors() const { return m_errors; }

private:
    void ParseLine(int line, std::string_view text);
    // The columns before the text of a subject remark; a fault message or empty.
    std::string ParseSubjectColumns(std::string_view columns, ParsedEntry &entry) const;
    std::string CheckKeyCode(std::string_view code, TopicSet set) const;
    static std::string CheckAspects(std::string_view aspects);
    static std::string CheckTarget(std::string_view target);
    std::string CheckFlagCode(std::string_view code) const;
    static std::string CheckText(std::string_view text);
    void Fail(int line, const std::string &message);

    Kind m_kind;
    int m_subject;
    std::string m_displayName;
    std::vector<ParsedEntry> m_entries;
    std::vector<std::string> m_errors;
    std::unordered_map<std::string, int> m_lineOfText; // for repeated remarks
};

} // namespace tavik::tools
