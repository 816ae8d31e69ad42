/*
 * Counts a remark's characters as code points rather than UTF-16 units, and formats the corner
 * note and the description read aloud from that length, the copied mark and the number of drafts.
 */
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

std::u16string Number(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

std::u16string Characters(int length)
{
    return Number(length) + u"字";
}

std::u16string Drafts(int drafts)
{
    return u"下書き" + Number(drafts) + u"人";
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

std::u16string RemarkNote::CornerText(int length, bool used, int drafts)
{
    // The corner text joins its parts with "・" and always ends with the length; drafts appear only
    // when positive.
    std::u16string text = used ? u"コピー済み・" : u"";
    if (drafts > 0)
        text += Drafts(drafts) + u"・";
    return text + Characters(length);
}

std::u16string RemarkNote::Description(int length, bool used, int drafts)
{
    // The description starts with the length and joins with "、", the reverse order of the corner
    // text.
    std::u16string text = Characters(length);
    if (used)
        text += u"、コピー済み";
    if (drafts > 0) {
        text += u"、";
        text += Drafts(drafts);
    }
    return text;
}

} // namespace tavik
