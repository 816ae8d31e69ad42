/*
 * Counts, for each sentence key, how many drafts hold it; the counts stay right only when each
 * draft adds, and later removes, the same Distinct keys.
 */
#include "SentenceIndex.h"

#include <algorithm>

namespace tavik {

std::vector<std::u16string> SentenceIndex::Distinct(std::vector<std::u16string> keys)
{
    std::sort(keys.begin(), keys.end());
    // Sorting first puts equal keys side by side, which std::unique needs.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

void SentenceIndex::Add(const std::vector<std::u16string> &keys)
{
    for (const std::u16string &key : keys)
        ++m_students[key];
}

void SentenceIndex::Remove(const std::vector<std::u16string> &keys)
{
    for (const std::u16string &key : keys) {
        const auto found = m_students.find(key);
        // A key whose count drops to zero is erased, and a key that was never added is ignored.
        if (found != m_students.end() && --found->second <= 0)
            m_students.erase(found);
    }
}

int SentenceIndex::Students(const std::u16string &key) const
{
    const auto found = m_students.find(key);
    return found == m_students.end() ? 0 : found->second;
}

} // namespace tavik
