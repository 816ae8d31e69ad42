/*
 * Reads the dictionary one line at a time, keeping only the small part of YAML it expects and
 * reporting anything else as a fault. Parse keeps a pending rule (its expected text and pattern)
 * and hands it to AddRules when the next rule, a top-level key or the end of input arrives.
 * AddRules splits a /regular expression/ on '|', and ParseBranch breaks each branch into its
 * look-behind, literal variant and look-ahead. Faults collect in m_errors, and Parse reports
 * success only when that list stays empty.
 */
#include "SpellingParser.h"

namespace tavik::tools {

namespace {

// The trailing '\r' is dropped as well, so CRLF files split into the same lines.
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// A plain scalar, or one in single or double quotes.
std::string Scalar(std::string_view value)
{
    value = Trim(value);
    // Quotes come off only when both ends match, so "'abc" is kept as written; nothing inside is
    // unescaped.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

// Whether `text` is a literal: no character that means something in a
// regular expression.
bool IsLiteral(std::string_view text)
{
    // An empty text is not a literal, and '/' is counted as special, so a plain pattern cannot
    // contain the regex delimiter.
    return !text.empty() && text.find_first_of("\\^$.|?*+()[]{}/") == std::string_view::npos;
}

// Whether `text` is one UTF-8 encoded character.
bool IsOneCharacter(std::string_view text)
{
    if (text.empty())
        return false;
    const auto lead = static_cast<unsigned char>(text.front());
    // The byte count follows from the lead byte: a lead of 0xE3 gives 3, so a three-byte kana
    // passes as one character.
    const std::size_t size = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.size() == size;
}

// Takes "(?<![set])", "(?=[set])", "(?![set])" or "(?!literal)" off the
// front of `rest` when it starts with `opening`; the characters land in `set`.
bool TakeLookAround(std::string_view &rest, std::string_view opening, std::string &set,
                    bool literalAllowed)
{
    // When the look-around is absent, rest is left as it was and the call succeeds, so each
    // optional part can be tried in turn.
    if (!rest.starts_with(opening))
        return true;
    const std::size_t close = rest.find(')');
    if (close == std::string_view::npos)
        return false;
    std::string_view inner = rest.substr(opening.size(), close - opening.size());
    // "(?!x)" with literalAllowed yields the set "x"; a bracketed set loses its brackets.
    if (inner.size() >= 2 && inner.front() == '[' && inner.back() == ']')
        inner = inner.substr(1, inner.size() - 2);
    else if (!literalAllowed || !IsOneCharacter(inner))
        return false;
    // A field that is already filled refuses a second look-around.
    if (!IsLiteral(inner) || !set.empty())
        return false;
    set = std::string(inner);
    rest.remove_prefix(close + 1);
    return true;
}

} // namespace

SpellingParser::SpellingParser(std::string displayName) : m_name(std::move(displayName)) {}

void SpellingParser::Fault(int line, const std::string &message)
{
    m_errors.push_back(m_name + ":" + std::to_string(line) + ": " + message);
}

bool SpellingParser::ParseBranch(std::string_view branch, SpellingRule &rule)
{
    // The order is fixed: look-behind, variant, (?=, then (?!. A (?= written after (?! stays in
    // rest and fails the final emptiness check.
    std::string_view rest = branch;
    if (!TakeLookAround(rest, "(?<!", rule.notAfter, false))
        return false;
    // With no '(' the whole rest becomes the variant. For example, "(?<![ab])cd(?=[x])" gives
    // notAfter "ab", variant "cd" and before "x".
    const std::size_t body = rest.find('(');
    rule.variant = std::string(rest.substr(0, body));
    if (!IsLiteral(rule.variant))
        return false;
    rest.remove_prefix(rule.variant.size());
    // A single character after "(?!" is a set of one.
    if (!TakeLookAround(rest, "(?=", rule.before, false) ||
        !TakeLookAround(rest, "(?!", rule.notBefore, true))
        return false;
    // One look-ahead of either kind, not both.
    return rest.empty() && (rule.before.empty() || rule.notBefore.empty());
}

void SpellingParser::AddRules(int line, const std::string &house, std::string_view pattern)
{
    // A '$' anywhere in the expected text is a fault.
    if (house.empty() || house.find('$') != std::string::npos) {
        Fault(line, "expected must be plain text");
        return;
    }
    if (!pattern.starts_with('/')) {
        if (!IsLiteral(pattern)) {
            Fault(line, "a pattern that is not a /regular expression/ must be plain text");
            return;
        }
        // A plain pattern is itself the variant, with no look-arounds.
        m_rules.push_back({line, house, std::string(pattern), {}, {}, {}});
        return;
    }
    // A size under 3 rejects "/" and "//"; any flags after the closing slash leave a last
    // character that is not '/'.
    if (pattern.size() < 3 || pattern.back() != '/') {
        Fault(line, "a regular expression must end with '/' and carry no flags");
        return;
    }
    std::string_view body = pattern.substr(1, pattern.size() - 2);
    // "/ab|cd(?=[x])/" gives two rules with the same line and house text. On a bad branch, the
    // branches already pushed stay in m_rules.
    while (true) {
        const std::size_t bar = body.find('|');
        SpellingRule rule{line, house, {}, {}, {}, {}};
        if (!ParseBranch(body.substr(0, bar), rule)) {
            Fault(line, "the program's folding understands literal text, '|', and a look-behind "
                        "(?<![…]) before and a look-ahead (?=[…]) or (?!…) after it; not: " +
                            std::string(pattern));
            return;
        }
        m_rules.push_back(std::move(rule));
        if (bar == std::string_view::npos)
            break;
        body.remove_prefix(bar + 1);
    }
}

bool SpellingParser::Parse(std::string_view content)
{
    bool inRules = false;
    bool haveRule = false;
    int ruleLine = 0;
    std::string house;
    std::string pattern;
    int patternLine = 0;
    SpellingExample example;
    // A rule that lacks its pattern is reported at its "- expected" line; pattern faults use the
    // pattern's line.
    const auto finishRule = [&] {
        if (!haveRule)
            return;
        if (house.empty() || pattern.empty())
            Fault(ruleLine, "a rule needs both expected and pattern");
        else
            AddRules(patternLine, house, pattern);
        haveRule = false;
        house.clear();
        pattern.clear();
    };

    int line = 0;
    while (!content.empty()) {
        ++line;
        const std::size_t end = content.find('\n');
        std::string_view text = content.substr(0, end);
        // A last line without '\n' is consumed whole, which ends the loop.
        content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
        const std::string_view trimmed = Trim(text);
        if (trimmed.empty() || trimmed.front() == '#')
            continue;
        const bool item = trimmed.starts_with("- ");
        const std::string_view entry = item ? Trim(trimmed.substr(2)) : trimmed;
        const std::size_t colon = entry.find(':');
        if (colon == std::string_view::npos) {
            Fault(line, "expected `key: value`");
            continue;
        }
        const std::string_view key = entry.substr(0, colon);
        const std::string value = Scalar(entry.substr(colon + 1));
        // Only a leading space marks indentation, so a tab-indented line counts as top-level.
        const bool topLevel = text.front() != ' ';
        if (topLevel) {
            finishRule();
            // "version" is accepted, but its value is ignored.
            inRules = key == "rules";
            if (!inRules && key != "version")
                Fault(line, "unknown key " + std::string(key));
            continue;
        }
        if (!inRules) {
            Fault(line, "unexpected indented line");
            continue;
        }
        // A rule starts at a "- expected:" item; its "pattern:" and "specs:" must be plain lines
        // after it.
        if (key == "expected" && item) {
            finishRule();
            haveRule = true;
            ruleLine = line;
            house = value;
        } else if (key == "pattern" && haveRule && !item) {
            pattern = value;
            patternLine = line;
        } else if (key == "specs" && haveRule && !item && value.empty()) {
        } else if (key == "from" && item) {
            // An example is stored only when a "to:" follows its "- from:"; another "- from:"
            // before that replaces the pending one. The line > 0 check rejects a "to:" with no
            // "from:".
            example = {line, value, {}};
        } else if (key == "to" && !item && example.line > 0) {
            example.to = value;
            m_examples.push_back(example);
            example = {};
        } else {
            Fault(line, "unknown or misplaced key " + std::string(key));
        }
    }
    finishRule();
    // "no rules" is reported only when nothing else failed, at the last line counted.
    if (m_rules.empty() && m_errors.empty())
        Fault(line, "no rules");
    return m_errors.empty();
}

} // namespace tavik::tools
