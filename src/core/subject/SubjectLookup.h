// From a panel selection to the list of matching subject sentences. A key
// code is four digits: grade (social studies: field), main topic, two-digit
// sub-topic. A selection composes a key and a comparison length of 0, 1, 2 or
// 4; an entry matches when the first `length` characters of its code equal
// those of the key. A remark carries a key code in each set of topic tables,
// or none; a lookup in a set lists only the remarks with a code in that set.
#pragma once

#include "core/Catalogue.h"
#include "core/MatchList.h"

#include <array>
#include <string>

namespace tavik {

struct LookupKey
{
    std::string key;
    int length = 0;
};

// What the page reads from a panel, with -1 for "nothing selected".
struct PanelSelection
{
    int field = -1; // social studies only
    int topic = 0;  // combo-box index; 0 is the prompt
    int subTopic = -1;
};

class SubjectLookup
{
public:
    // The five compiled-in subject lists.
    SubjectLookup();
    // Lists for subjects 1 to 5, in that order (tests hand in fixtures).
    explicit SubjectLookup(const std::array<Catalogue, 5> &lists);

    static LookupKey ComposeKey(int subject, int grade, const PanelSelection &selection);

    // Rebuilds `matches` from scratch; subject numbers outside 1 to 5 leave it empty.
    void FindMatches(int subject, const LookupKey &key, MatchList &matches,
                     TopicSet set = TopicSet::Former) const;
    // Rebuilds `matches` with every sentence of grade 0 to 2 in all five
    // subjects, in subject order; social studies, which has no grades, with
    // every field. No grade (-1) takes every grade.
    void FindGradeMatches(int grade, MatchList &matches, TopicSet set = TopicSet::Former) const;

    Catalogue List(int subject) const;
    std::size_t LongestList() const;
    std::size_t TotalSize() const;

private:
    // Appends the entries of `subject` whose code starts with the first
    // `length` characters of `key`.
    void AppendMatches(int subject, const LookupKey &key, TopicSet set, MatchList &matches) const;

    std::array<Catalogue, 5> m_lists;
};

} // namespace tavik
