// Reads the house-spelling dictionary that the catalogue lint uses
// (tools/lint/house-spelling.yml) so that the program folds the keyword
// field's words by the very same rules. Only the part of YAML and of the
// regular expressions that the dictionary uses is understood; anything else
// is a fault, so that the two can never read the dictionary differently.
// Each fault becomes "file:line: message".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavik::tools {

// One way of writing a word that the catalogues write otherwise. The
// character sets hold the characters between the brackets of a look-around.
struct SpellingRule
{
    int line = 0;
    std::string house;     // what the catalogues write (UTF-8)
    std::string variant;   // what a teacher may type instead
    std::string notAfter;  // (?<![…]): none of these just before
    std::string before;    // (?=[…]): one of these just after
    std::string notBefore; // (?![…]) or (?!x): none of these just after
};

// An example of the dictionary: `from` is written `to`.
struct SpellingExample
{
    int line = 0;
    std::string from;
    std::string to;
};

class SpellingParser
{
public:
    explicit SpellingParser(std::string displayName);

    // Parses the whole dictionary; true when it had no fault.
    bool Parse(std::string_view content);

    // In the dictionary's order; an alternation gives one rule per branch.
    const std::vector<SpellingRule> &Rules() const { return m_rules; }
    const std::vector<SpellingExample> &Examples() const { return m_examples; }
    const std::vector<std::string> &Errors() const { return m_errors; }

private:
    void AddRules(int line, const std::string &house, std::string_view pattern);
    static bool ParseBranch(std::string_view branch, SpellingRule &rule);
    void Fault(int line, const std::string &message);

    std::string m_name;
    std::vector<SpellingRule> m_rules;
    std::vector<SpellingExample> m_examples;
    std::vector<std::string> m_errors;
};

} // namespace tavik::tools
