#include "SubjectLookup.h"

#include "core/Catalogues.h"
#include "core/topics/TopicTables.h"

#include <algorithm>
#include <cstdio>

namespace tavik {

namespace {

std::string Format(const char *format, int a, int b, int c)
{
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

// Whether the first n characters of `code` (all of a shorter code) are
// `prefix`. Compared by hand: a library comparison calls out for every
// entry, which costs more than the comparison itself.
bool HasPrefix(std::u16string_view code, std::size_t n, std::u16string_view prefix)
{
    if (std::min(code.size(), n) != prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (code[i] != prefix[i])
            return false;
    }
    return true;
}

// Appends the entries whose code in `Column` starts with `prefix`, the
// first n characters. The column is fixed at compile time: a lookup is a
// handful of comparisons per entry, which a run-time choice would slow.
template <std::u16string_view CatalogueEntry::*Column>
void AppendPrefixed(Catalogue list, std::size_t n, std::u16string_view prefix, MatchList &matches)
{
    if (n == 0) {
        // Every code has the empty prefix; a remark without a code in this
        // set is still left out.
        for (const CatalogueEntry &entry : list) {
            if (!(entry.*Column).empty())
                matches.Append(entry);
        }
        return;
    }
    for (const CatalogueEntry &entry : list) {
        if (HasPrefix(entry.*Column, n, prefix))
            matches.Append(entry);
    }
}

} // namespace

SubjectLookup::SubjectLookup()
    : m_lists{Catalogues::Subject(1), Catalogues::Subject(2), Catalogues::Subject(3),
              Catalogues::Subject(4), Catalogues::Subject(5)}
{}

SubjectLookup::SubjectLookup(const std::array<Catalogue, 5> &lists) : m_lists(lists) {}

LookupKey SubjectLookup::ComposeKey(int subject, int grade, const PanelSelection &s)
{
    if (subject == TopicTables::kSocialStudies) {
        if (s.field == -1 || s.topic == -1)
            return {Format("%d0%02d", s.field + 1, s.subTopic + 1, 0), 0};
        if (s.topic == 0)
            return {Format("%d%d%02d", s.field + 1, 0, s.subTopic + 1), 1};
        if (s.subTopic == -1)
            return {Format("%d%d%02d", s.field + 1, s.topic, 0), 2};
        return {Format("%d%d%02d", s.field + 1, s.topic, s.subTopic + 1), 4};
    }
    if (s.topic == 0)
        return {Format("%d%d00", grade + 1, 0, 0), 1};
    if (s.subTopic == -1)
        return {Format("%d%d%02d", grade + 1, s.topic, 0), 2};
    return {Format("%d%d%02d", grade + 1, s.topic, s.subTopic + 1), 4};
}

void SubjectLookup::FindMatches(int subject, const LookupKey &key, MatchList &matches,
                                TopicSet set) const
{
    matches.Clear();
    AppendMatches(subject, key, set, matches);
}

void SubjectLookup::FindGradeMatches(int grade, MatchList &matches, TopicSet set) const
{
    matches.Clear();
    for (int subject = 1; subject <= TopicTables::kSubjectCount; ++subject) {
        // The prompt entry of each panel; social studies with no field.
        const LookupKey key =
            grade < 0 ? LookupKey{} : ComposeKey(subject, grade, PanelSelection());
        AppendMatches(subject, key, set, matches);
    }
}

void SubjectLookup::AppendMatches(int subject, const LookupKey &key, TopicSet set,
                                  MatchList &matches) const
{
    const std::size_t n = static_cast<std::size_t>(std::max(key.length, 0));
    const std::string_view prefix = std::string_view(key.key).substr(0, n);
    if (subject < 1 || subject > TopicTables::kSubjectCount)
        return;
    std::u16string converted(prefix.size(), u'\0');
    std::transform(prefix.begin(), prefix.end(), converted.begin(),
                   [](char k) { return static_cast<char16_t>(static_cast<unsigned char>(k)); });
    // A view of its own, which appending to the list cannot change.
    const std::u16string_view wanted(converted);
    if (set == TopicSet::Current)
        AppendPrefixed<&CatalogueEntry::current>(List(subject), n, wanted, matches);
    else
        AppendPrefixed<&CatalogueEntry::code>(List(subject), n, wanted, matches);
}

Catalogue SubjectLookup::List(int subject) const
{
    if (subject < 1 || subject > TopicTables::kSubjectCount)
        return {};
    return m_lists[static_cast<std::size_t>(subject - 1)];
}

std::size_t SubjectLookup::LongestList() const
{
    std::size_t longest = 0;
    for (const Catalogue &list : m_lists)
        longest = std::max(longest, list.size());
    return longest;
}

std::size_t SubjectLookup::TotalSize() const
{
    std::size_t total = 0;
    for (const Catalogue &list : m_lists)
        total += list.size();
    return total;
}

} // namespace tavik
