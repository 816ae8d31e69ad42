// The text rules of a draft: the student's name put into a remark and taken
// out again, the count against the report's limit, and the sentences that
// the shared-sentence index compares.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavik {

class DraftText
{
public:
    // The mark of the student's name in the catalogues.
    static constexpr std::u16string_view kNameMark = u"○○";

    // A sentence of a draft: where it stands (UTF-16 units) and what it is
    // compared as, the name put back to the mark.
    struct Sentence
    {
        std::size_t start = 0;
        std::size_t length = 0;
        std::u16string key;
    };

    // Every mark replaced by `name`; an empty name leaves the marks.
    static std::u16string FillName(std::u16string_view remark, std::u16string_view name);
    // Every occurrence of `name` put back to the mark.
    static std::u16string PutBackName(std::u16string_view draft, std::u16string_view name);
    // The characters as a sentence box's note counts them, line breaks left out.
    static int Count(std::u16string_view draft);
    // The sentences of a draft, each ending at 。, ！ or ？ (the last one may
    // end without), spaces and line breaks around it left out.
    static std::vector<Sentence> Sentences(std::u16string_view draft, std::u16string_view name);

    // "186／200字".
    static std::u16string CountText(int count, int limit);
    // "上限を14字超えています" over the limit, empty within.
    static std::u16string OverLimitText(int count, int limit);
    // "ほかの生徒と同じ文が2つあります", empty for none.
    static std::u16string SharedText(int shared);
};

} // namespace tavik
