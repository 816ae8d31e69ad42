#include "KeywordFilter.h"

#include "HouseSpelling.h"

#include <algorithm>

namespace tavik {

namespace {

constexpr char16_t kSpace = u' ';
constexpr char16_t kIdeographicSpace = u'\u3000';
// Full-width forms of the printable ASCII characters "!" to "~".
constexpr char16_t kFirstFullWidth = u'\uFF01';
constexpr char16_t kLastFullWidth = u'\uFF5E';
constexpr char16_t kFullWidthOffset = kFirstFullWidth - u'!';

// Whether `word` (folded) starts at `at` in `text` (not folded).
bool At(std::u16string_view text, std::size_t at, std::u16string_view word)
{
    if (text.size() - at < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (KeywordFilter::Fold(text[at + i]) != word[i])
            return false;
    }
    return true;
}

// Whether a folded word has characters that other characters fold to: only
// the ASCII forms "!" to "~" have full-width forms (and letters capitals).
bool HasAsciiForms(std::u16string_view word)
{
    return std::any_of(word.begin(), word.end(), [](char16_t c) { return c >= u'!' && c <= u'~'; });
}

// The first place at or after `from` where `word` occurs, or npos.
std::size_t Find(std::u16string_view text, std::u16string_view word, std::size_t from)
{
    if (word.empty() || text.size() < word.size())
        return std::u16string_view::npos;
    // Kana, kanji and the like only match themselves: the library's search
    // is then the same and faster.
    if (!HasAsciiForms(word))
        return text.find(word, from);
    for (std::size_t at = from; at + word.size() <= text.size(); ++at) {
        if (At(text, at, word))
            return at;
    }
    return std::u16string_view::npos;
}

} // namespace

char16_t KeywordFilter::Fold(char16_t c)
{
    if (c >= kFirstFullWidth && c <= kLastFullWidth)
        c = static_cast<char16_t>(c - kFullWidthOffset);
    if (c >= u'A' && c <= u'Z')
        c = static_cast<char16_t>(c - u'A' + u'a');
    return c;
}

std::u16string KeywordFilter::Fold(std::u16string_view text)
{
    std::u16string folded(text);
    for (char16_t &c : folded)
        c = Fold(c);
    return folded;
}

KeywordFilter::Words KeywordFilter::Split(std::u16string_view input)
{
    Words words;
    std::u16string word;
    for (char16_t c : input) {
        if (c == kSpace || c == kIdeographicSpace) {
            if (!word.empty())
                words.push_back(HouseSpelling::Fold(word));
            word.clear();
        } else {
            word += Fold(c);
        }
    }
    if (!word.empty())
        words.push_back(HouseSpelling::Fold(word));
    return words;
}

bool KeywordFilter::ContainsAll(std::u16string_view text, const Words &words)
{
    return std::all_of(words.begin(), words.end(), [text](const std::u16string &word) {
        return Find(text, word, 0) != std::u16string_view::npos;
    });
}

void KeywordFilter::Keep(MatchList &list, const Words &words)
{
    if (words.empty())
        return;
    list.KeepIf([&words](const CatalogueEntry &entry) { return ContainsAll(entry.text, words); });
}

std::vector<KeywordFilter::Range> KeywordFilter::Occurrences(std::u16string_view text,
                                                             const Words &words)
{
    std::vector<Range> found;
    for (const std::u16string &word : words) {
        for (std::size_t at = Find(text, word, 0); at != std::u16string_view::npos;
             at = Find(text, word, at + 1))
            found.push_back({at, word.size()});
    }
    std::sort(found.begin(), found.end(),
              [](const Range &a, const Range &b) { return a.start < b.start; });
    std::vector<Range> joined;
    for (const Range &range : found) {
        if (!joined.empty() && range.start <= joined.back().start + joined.back().length) {
            Range &last = joined.back();
            last.length = std::max(last.length, range.start + range.length - last.start);
        } else {
            joined.push_back(range);
        }
    }
    return joined;
}

} // namespace tavik
