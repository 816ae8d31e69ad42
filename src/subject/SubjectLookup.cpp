/*
 * Finds a subject's remarks by a key prefix built from the panel's choices. ComposeKey turns grade
 * or field, topic and sub-topic into a digit key, with the number of leading characters that must
 * agree. FindMatches keeps the entries of subject 1 to 5 whose codes begin with those characters.
 */
#include "SubjectLookup.h"

#include "TopicTables.h"
#include "common/Catalogues.h"

#include <algorithm>
#include <cstdio>

namespace tavik {

namespace {

std::string Format(const char *format, int a, int b, int c)
{
    char buffer[48];
    // snprintf cuts the text to fit the buffer and ends it with a null, so the string stops there.
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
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
        // Field 1, topic 2, sub-topic 0 gives "2201", compared on all four digits.
        return {Format("%d%d%02d", s.field + 1, s.topic, s.subTopic + 1), 4};
    }
    if (s.topic == 0)
        return {Format("%d%d00", grade + 1, 0, 0), 1};
    if (s.subTopic == -1)
        return {Format("%d%d%02d", grade + 1, s.topic, 0), 2};
    return {Format("%d%d%02d", grade + 1, s.topic, s.subTopic + 1), 4};
}

void SubjectLookup::FindMatches(int subject, const LookupKey &key, MatchList &matches) const
{
    // A negative length counts as zero, and the prefix is cut to the key's size.
    const std::size_t n = static_cast<std::size_t>(std::max(key.length, 0));
    const std::string_view prefix = std::string_view(key.key).substr(0, n);
    matches.Clear();
    if (subject < 1 || subject > TopicTables::kSubjectCount)
        return;
    for (const CatalogueEntry &entry : List(subject)) {
        const std::u16string_view code = entry.code.substr(0, n);
        // A code shorter than the prefix gives a shorter view and fails the four-iterator
        // comparison; each UTF-16 unit is compared with the key byte read as unsigned.
        if (std::equal(code.begin(), code.end(), prefix.begin(), prefix.end(),
                       [](char16_t c, char k) { return c == static_cast<unsigned char>(k); }))
            matches.Append(entry);
    }
}

Catalogue SubjectLookup::List(int subject) const
{
    // A number outside 1 to kSubjectCount gives an empty list instead of reading past the array.
    if (subject < 1 || subject > TopicTables::kSubjectCount)
        return {};
    return m_lists[static_cast<std::size_t>(subject - 1)];
}

std::size_t SubjectLookup::LongestList() const
{
    // The size of the largest of the five lists; 0 when all are empty.
    std::size_t longest = 0;
    for (const Catalogue &list : m_lists)
        longest = std::max(longest, list.size());
    return longest;
}

} // namespace tavik
