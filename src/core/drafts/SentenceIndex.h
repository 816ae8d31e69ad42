// For every sentence of the class's drafts, in how many students' drafts it
// stands. A student adds each of their sentences once, however often it
// occurs in their own draft; a changed draft takes its old sentences out
// and puts its new ones in, so a keystroke costs one draft, not the class.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace tavik {

class SentenceIndex
{
public:
    // The distinct sentences of one draft, as SentenceIndex expects them.
    static std::vector<std::u16string> Distinct(std::vector<std::u16string> keys);

    // `keys` from Distinct.
    void Add(const std::vector<std::u16string> &keys);
    void Remove(const std::vector<std::u16string> &keys);
    int Students(const std::u16string &key) const;
    void Clear() { m_students.clear(); }

private:
    std::unordered_map<std::u16string, int> m_students;
};

} // namespace tavik
