#include "RemarkNote.h"

namespace tavik {

namespace {

bool IsLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c <= 0xDFFF;
}

bool IsHighSurrogate(char16_t c)
{
    return c >= 0xD800 && c <= 0xDBFF;
}

std::u16string Characters(int length)
{
    const std::string digits = std::to_string(length);
    std::u16string text(digits.begin(), digits.end());
    text += u"字";
    return text;
}

} // namespace

int RemarkNote::Length(std::u16string_view text)
{
    int length = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The second half of a pair adds nothing; a lone half counts as one.
        if (!(IsLowSurrogate(text[i]) && i > 0 && IsHighSurrogate(text[i - 1])))
            ++length;
    }
    return length;
}

std::u16string RemarkNote::CornerText(int length, bool used)
{
    return used ? u"コピー済み・" + Characters(length) : Characters(length);
}

std::u16string RemarkNote::Description(int length, bool used)
{
    return used ? Characters(length) + u"、コピー済み" : Characters(length);
}

} // namespace tavik
