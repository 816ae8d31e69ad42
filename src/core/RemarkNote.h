// The note in a sentence box's corner: the length of its remark as a
// teacher counts it, every character one, and whether it was copied.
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
    // "86字", or "コピー済み・86字" for a copied remark.
    static std::u16string CornerText(int length, bool used);
    // "86字", or "86字、コピー済み": what assistive technology reads.
    static std::u16string Description(int length, bool used);
};

} // namespace tavik
