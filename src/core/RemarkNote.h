// The note in a sentence box's corner: the length of its remark as a
// teacher counts it, every character one, whether it was copied, and in how
// many students' drafts it stands.
#pragma once

#include <string>
#include <string_view>

namespace tavik {

class RemarkNote
{
public:
    // The characters of `text`: a character outside the Basic Multilingual
    // Plane is one, although it takes two UTF-16 units.
    static int Length(std::u16string_view text);
    // "86字", "コピー済み・86字" for a copied remark, "下書き2人・86字" for
    // one in two drafts, "コピー済み・下書き2人・86字" for both.
    static std::u16string CornerText(int length, bool used, int drafts = 0);
    // "86字", "86字、コピー済み", "86字、コピー済み、下書き2人": what
    // assistive technology reads.
    static std::u16string Description(int length, bool used, int drafts = 0);
};

} // namespace tavik
