/*
 * Checks catalogue text line by line, collecting the accepted entries and an error message for
 * each faulty line. Parse drops a leading byte-order mark, splits the content into lines and hands
 * each to ParseLine. ParseLine skips blank and '#' lines and rejects malformed UTF-8. It then
 * splits the columns: a subject line goes through ParseSubjectColumns, any other kind through
 * CheckFlagCode. The text then goes through CheckText and a duplicate check against m_lineOfText.
 * Every fault goes through Fail into m_errors, and Parse reports success only while m_errors is
 * empty, which it never clears.
 */
#include "CatalogueParser.h"

#include "core/overall/OverallFlags.h"
#include "core/record/RecordMatching.h"
#include "core/topics/TopicTables.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tavik::tools {

namespace {

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + string
// in optimised builds.
std::string Quoted(std::string_view text)
{
    std::string out(1, '"');
    out += text;
    out += '"';
    return out;
}

// Indexed by m_subject - 1 in CheckKeyCode, so subject numbers count from 1.
constexpr std::array<std::string_view, 5> kSubjectNames = {"Japanese", "mathematics", "science",
                                                           "social studies", "English"};
// Indexed by the first digit of a key code minus 1.
constexpr std::array<std::string_view, 3> kGradeNames = {"the first year", "the second year",
                                                         "the third year"};
// A subject line: CODE, CURRENT, 観点, 対象, TEXT.
constexpr int kSubjectColumns = 5;
// A key-code column without a code.
constexpr std::string_view kNoCode = "-";
// CheckAspects compares each decoded one-character slice of the column against these, byte for
// byte.
constexpr std::string_view kAspectMarks[] = {"知", "思", "態"};

// Used in place of kGradeNames when the subject is social studies, whose first code digit names a
// field.
constexpr std::array<std::string_view, 3> kFieldNames = {"the field 地理", "the field 歴史",
                                                         "the field 公民"};

// Both flag catalogues have one character per selectable item.
constexpr std::size_t kFlagCount = OverallFlags::kFlagCount;
// CheckFlagCode uses the one length kFlagCount for both overall and record codes, so the two
// catalogues must agree.
static_assert(RecordMatching::kItemCount == OverallFlags::kFlagCount);

// The characters of the radios, counted from 1: "characters 1-3 and 9-16".
std::string RadioCharacters()
{
    using F = OverallFlags;
    // RadioFlag gives zero-based positions, so each end gets +1 to count characters from 1.
    const int firstAspect = F::RadioFlag(F::kTargetCount);
    return "characters 1-" + std::to_string(F::kTargetCount) + " and " +
           std::to_string(firstAspect + 1) + "-" +
           std::to_string(F::RadioFlag(F::kRadioCount - 1) + 1);
}

std::string Hex(char32_t c)
{
    char buffer[16];
    // %04X pads to at least four hex digits; code points above U+FFFF print with five or six.
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

// Decodes one UTF-8 sequence at `i`; returns false on a malformed one.
bool Decode(std::string_view s, std::size_t &i, char32_t &out)
{
    // Bytes are read as unsigned so the comparisons with 0x80 and above hold whatever the
    // signedness of char.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        out = lead;
        ++i;
        return true;
    }
    // The lead byte gives the number of continuation bytes and its own payload bits; min is the
    // smallest code point that needs this length, so overlong forms fail below.
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, out = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, out = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, out = lead & 0x07, min = 0x10000;
    } else {
        // A continuation byte or a lead byte from 0xF8 up cannot start a sequence.
        return false;
    }
    // The last continuation byte sits at i + extra and must lie inside the string: a lead at 5
    // with extra 2 needs a size of at least 8.
    if (i + static_cast<std::size_t>(extra) >= s.size())
        return false;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char c = byte(i + static_cast<std::size_t>(k));
        if ((c & 0xC0) != 0x80)
            return false;
        // Each continuation byte adds six bits: E3 81 82 gives 0x3, then 0xC1, then 0x3042.
        out = (out << 6) | (c & 0x3F);
    }
    // Rejects overlong forms, values beyond U+10FFFF and surrogate halves.
    if (out < min || out > 0x10FFFF || (out >= 0xD800 && out <= 0xDFFF))
        return false;
    // On failure `i` is left at the lead byte; only success moves past the whole sequence.
    i += static_cast<std::size_t>(extra) + 1;
    return true;
}

// Unicode's format characters (category Cf): zero-width spaces and joiners,
// bidirectional marks and overrides, a byte-order mark inside a line. They
// are invisible in every display, so a pasted one would hide in a remark.
bool IsFormatCharacter(char32_t c)
{
    struct Range
    {
        char32_t first, last;
    };
    // Inclusive ranges, searched one after another.
    static constexpr Range kRanges[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
        {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const Range &range : kRanges) {
        if (c >= range.first && c <= range.last)
            return true;
    }
    return false;
}

} // namespace

CatalogueParser::CatalogueParser(Kind kind, int subject, std::string displayName)
    : m_kind(kind), m_subject(subject), m_displayName(std::move(displayName))
{}

bool CatalogueParser::Parse(std::string_view content)
{
    // A byte-order mark from an editor is not part of the first line.
    if (content.substr(0, 3) == "\xEF\xBB\xBF")
        content.remove_prefix(3);
    int line = 0;
    while (!content.empty()) {
        ++line;
        // Without a further newline, `end` is npos and the line takes the rest. A final "\n"
        // leaves the content empty and adds no empty line.
        const std::size_t end = content.find('\n');
        std::string_view text = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        // Accepts CRLF line ends.
        if (!text.empty() && text.back() == '\r')
            text.remove_suffix(1);
        ParseLine(line, text);
    }
    return m_errors.empty();
}

void CatalogueParser::ParseLine(int line, std::string_view text)
{
    // Blank and comment lines still advance the line count in Parse, so reported numbers match the
    // file.
    if (text.empty() || text.front() == '#')
        return;
    // The whole line is validated here, so the checks below can decode without testing the result.
    // The reported byte is i + 1 because a failed Decode leaves i at the bad lead byte.
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        if (!Decode(text, i, c)) {
            Fail(line, "invalid UTF-8 at byte " + std::to_string(i + 1) + " of the line");
            return;
        }
    }
    ParsedEntry entry{line, {}, {}, {}, {}, {}};
    std::string_view sentence;
    std::string fault;
    if (m_kind == Kind::Subject) {
        // The text is the last column; a tab after the fourth is inside it.
        std::size_t end = std::string_view::npos;
        // Stops at the fourth tab, so the first four columns are fixed. A fifth tab falls into the
        // sentence, which CheckText then rejects.
        for (int tabs = 0, from = 0; tabs < kSubjectColumns - 1; ++tabs) {
            end = text.find('\t', static_cast<std::size_t>(from));
            if (end == std::string_view::npos)
                break;
            from = static_cast<int>(end) + 1;
        }
        // Fewer than four tabs: the column count is the tab count plus one, e.g. three for
        // "a\tb\tc".
        if (end == std::string_view::npos) {
            const auto columns = std::count(text.begin(), text.end(), '\t') + 1;
            Fail(line, std::to_string(columns) + (columns == 1 ? " column" : " columns") +
                           " where a subject remark has five: CODE, CURRENT, 観点, 対象, TEXT");
            return;
        }
        sentence = text.substr(end + 1);
        // The columns without the fourth tab, so they split into exactly four fields.
        fault = ParseSubjectColumns(text.substr(0, end), entry);
    } else {
        // Only the first tab splits; a later one stays in the text and CheckText rejects it.
        const std::size_t tab = text.find('\t');
        if (tab == std::string_view::npos) {
            Fail(line, "no tab between the code and the text");
            return;
        }
        entry.code = text.substr(0, tab);
        sentence = text.substr(tab + 1);
        fault = CheckFlagCode(entry.code);
    }
    // The text is checked only when the columns pass, so each line yields at most one error.
    if (fault.empty())
        fault = CheckText(sentence);
    if (!fault.empty()) {
        Fail(line, fault);
        return;
    }
    // The same remark twice would show twice in one list, whatever its code.
    const auto [first, added] = m_lineOfText.try_emplace(std::string(sentence), line);
    if (!added) {
        Fail(line, "the same text as line " + std::to_string(first->second));
        return;
    }
    entry.text = sentence;
    m_entries.push_back(std::move(entry));
}

std::string CatalogueParser::ParseSubjectColumns(std::string_view columns, ParsedEntry &entry) const
{
    std::string_view fields[kSubjectColumns - 1];
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const std::size_t tab = columns.find('\t');
        fields[i] = columns.substr(0, tab);
        columns = tab == std::string_view::npos ? std::string_view{} : columns.substr(tab + 1);
    }
    // In file order: former key code, current key code, aspects, target.
    const auto [code, current, aspects, target] = fields;
    // At least one column must hold a real code.
    if (code == kNoCode && current == kNoCode)
        return "CODE and CURRENT are both \"-\", so neither set of topics lists the remark";
    // CODE is checked against the former topics, CURRENT against the current ones.
    if (code != kNoCode) {
        if (std::string fault = CheckKeyCode(code, TopicSet::Former); !fault.empty())
            return "CODE: " + fault;
        entry.code = code;
    }
    if (current != kNoCode) {
        if (std::string fault = CheckKeyCode(current, TopicSet::Current); !fault.empty())
            return "CURRENT: " + fault;
        entry.current = current;
    }
    if (std::string fault = CheckAspects(aspects); !fault.empty())
        return "観点: " + fault;
    if (std::string fault = CheckTarget(target); !fault.empty())
        return "対象: " + fault;
    // Reached only when every column passed; on a fault the entry is dropped by ParseLine.
    entry.aspects = aspects;
    entry.target = target;
    return {};
}

std::string CatalogueParser::CheckKeyCode(std::string_view code, TopicSet set) const
{
    const std::string quoted = "key code \"" + std::string(code) + "\"";
    // Exactly four ASCII digits, so the arithmetic below stays in 0 to 9 per digit.
    if (code.size() != 4 || code.find_first_not_of("0123456789") != std::string_view::npos)
        return quoted + " is not four ASCII digits";
    const bool social = m_subject == TopicTables::kSocialStudies;
    const int first = code[0] - '0';
    const int topic = code[1] - '0';
    // "2105" gives first 2, topic 1, sub-topic 5.
    const int sub = (code[2] - '0') * 10 + (code[3] - '0');
    // m_subject counts from 1 here.
    const std::string subject(kSubjectNames[static_cast<std::size_t>(m_subject - 1)]);
    if (first < 1 || first > 3)
        return quoted + ": the first digit is the " + (social ? "field" : "grade") +
               " and must be 1, 2 or 3";
    const std::string where(social ? kFieldNames[static_cast<std::size_t>(first - 1)]
                                   : kGradeNames[static_cast<std::size_t>(first - 1)]);
    // The tables take the grade or field from 0, while topic and sub-topic numbers in the code
    // count from 1.
    const auto topics = TopicTables::MainTopics(m_subject, first - 1, set);
    if (topic < 1 || static_cast<std::size_t>(topic) > topics.size())
        return quoted + ": " + subject + " has no main topic " + std::to_string(topic) + " in " +
               where + " (it has 1 to " + std::to_string(topics.size()) + ")";
    const auto subs = TopicTables::SubTopics(m_subject, first - 1, topic, set);
    if (sub < 1 || static_cast<std::size_t>(sub) > subs.size())
        return quoted + ": main topic " + std::to_string(topic) + " of " + subject + " in " +
               where + " has no sub-topic " + std::string(code.substr(2)) + " (it has 01 to " +
               (subs.size() < 10 ? "0" : "") + std::to_string(subs.size()) + ")";
    return {};
}

std::string CatalogueParser::CheckAspects(std::string_view aspects)
{
    const std::string quoted = Quoted(aspects);
    if (aspects.empty())
        return "empty; write one to three of 知, 思 and 態";
    std::string seen;
    for (std::size_t i = 0; i < aspects.size();) {
        const std::size_t start = i;
        char32_t c = 0;
        // ParseLine already validated the whole line, so the result is not checked.
        Decode(aspects, i, c);
        const std::string_view one = aspects.substr(start, i - start);
        if (std::find(std::begin(kAspectMarks), std::end(kAspectMarks), one) ==
            std::end(kAspectMarks))
            return quoted + ": \"" + std::string(one) + "\" is none of 知, 思 and 態";
        // Every mark is the same byte length, so a substring search in `seen` finds only whole
        // marks: "知知" fails on the second.
        if (seen.find(one) != std::string::npos)
            return quoted + ": \"" + std::string(one) + "\" more than once";
        seen += one;
    }
    return {};
}

std::string CatalogueParser::CheckTarget(std::string_view target)
{
    // Exactly one of the two marks, nothing around it.
    if (target != "成" && target != "課")
        return Quoted(target) +
               " is neither 成 (the student shows results) nor 課 (has yet to reach the goal)";
    return {};
}

std::string CatalogueParser::CheckFlagCode(std::string_view code) const
{
    const std::string quoted = "flag code \"" + std::string(code) + "\"";
    // Both catalogues have kFlagCount items, each '0' or '1'.
    if (code.size() != kFlagCount || code.find_first_not_of("01") != std::string_view::npos)
        return quoted + " is not sixteen characters of \"0\" and \"1\"";
    // An overall remark is listed only under a radio (the qualities only
    // narrow); a record remark only under a ticked item.
    if (m_kind == Kind::Overall) {
        // The code is ASCII by now, so widening byte by byte is exact.
        if (!OverallFlags::SetsARadio(std::u16string(code.begin(), code.end())))
            return quoted + " sets none of the eleven radios (" + RadioCharacters() +
                   "), so no selection lists the remark";
    } else if (code.find('1') == std::string_view::npos) {
        return quoted + " sets no item, so no selection lists the remark";
    }
    return {};
}

std::string CatalogueParser::CheckText(std::string_view text)
{
    // Empty or only ASCII spaces.
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return "empty text";
    if (text.find('\t') != std::string_view::npos)
        return "a tab inside the text";
    std::size_t length = 0;
    // Counts code points, not bytes: "明るい。" is twelve bytes but four characters.
    for (std::size_t i = 0; i < text.size(); ++length) {
        char32_t c = 0;
        Decode(text, i, c);
        // C0 controls, DEL and C1 controls.
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F))
            return "control character " + Hex(c) + " inside the text";
        if (IsFormatCharacter(c))
            return "invisible format character " + Hex(c) + " inside the text";
    }
    if (length > kMaxTextLength)
        return "a text of " + std::to_string(length) + " characters (at most " +
               std::to_string(kMaxTextLength) + ")";
    return {};
}

void CatalogueParser::Fail(int line, const std::string &message)
{
    // Each message has the form "name:line: message".
    m_errors.push_back(m_displayName + ":" + std::to_string(line) + ": " + message);
}

} // namespace tavik::tools
