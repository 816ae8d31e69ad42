/*
 * Puts a student's name into a remark and takes it out again, counts a draft's characters without
 * its line breaks, splits a draft into sentences, and formats the count and warning texts. Each
 * sentence is keyed with the name put back to the mark through PutBackName, so two drafts that
 * differ only in the name give equal keys.
 */
#include "DraftText.h"

#include "core/RemarkNote.h"

#include <algorithm>

namespace tavik {

namespace {

std::u16string Replace(std::u16string_view text, std::u16string_view from, std::u16string_view to)
{
    std::u16string result;
    // An empty `from` would be found at every position without moving on, so the text is returned
    // unchanged; for the same reason, PutBackName leaves a draft as it is when the name is empty.
    if (from.empty())
        return std::u16string(text);
    result.reserve(text.size());
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::u16string_view::npos;
         found = text.find(from, at)) {
        result.append(text.substr(at, found - at));
        result.append(to);
        // The search resumes after the replaced text, so matches never overlap: replacing "aa" in
        // "aaa" makes one replacement and leaves a trailing "a".
        at = found + from.size();
    }
    result.append(text.substr(at));
    return result;
}

bool IsEnd(char16_t c)
{
    return c == u'。' || c == u'！' || c == u'？';
}

bool IsSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'　';
}

std::u16string Number(int n)
{
    const std::string digits = std::to_string(n);
    return {digits.begin(), digits.end()};
}

} // namespace

std::u16string DraftText::FillName(std::u16string_view remark, std::u16string_view name)
{
    return name.empty() ? std::u16string(remark) : Replace(remark, kNameMark, name);
}

std::u16string DraftText::PutBackName(std::u16string_view draft, std::u16string_view name)
{
    return Replace(draft, name, kNameMark);
}

int DraftText::Count(std::u16string_view draft)
{
    const auto breaks = std::count_if(draft.begin(), draft.end(),
                                      [](char16_t c) { return c == u'\n' || c == u'\r'; });
    // Each CR and each LF is subtracted on its own, so a CRLF pair takes off two.
    return RemarkNote::Length(draft) - static_cast<int>(breaks);
}

std::vector<DraftText::Sentence> DraftText::Sentences(std::u16string_view draft,
                                                      std::u16string_view name)
{
    std::vector<Sentence> sentences;
    std::size_t i = 0;
    // Example: "  A。B" gives (2, 2) for "A。" after the leading spaces, then (4, 1) for "B", which
    // ends without a mark.
    while (i < draft.size()) {
        while (i < draft.size() && IsSpace(draft[i]))
            ++i;
        const std::size_t start = i;
        while (i < draft.size() && !IsEnd(draft[i]))
            ++i;
        if (i < draft.size())
            ++i; // the end mark belongs to its sentence
        std::size_t end = i;
        // Trimming the end matters only for a last sentence without a mark; spaces and breaks
        // inside a sentence stay in it.
        while (end > start && IsSpace(draft[end - 1]))
            --end;
        if (end > start) {
            const std::u16string_view text = draft.substr(start, end - start);
            sentences.push_back({start, end - start,
                                 name.empty() ? std::u16string(text) : PutBackName(text, name)});
        }
    }
    return sentences;
}

std::u16string DraftText::CountText(int count, int limit)
{
    return Number(count) + u"／" + Number(limit) + u"字";
}

std::u16string DraftText::OverLimitText(int count, int limit)
{
    return count > limit ? u"上限を" + Number(count - limit) + u"字超えています" : std::u16string();
}

std::u16string DraftText::SharedText(int shared)
{
    return shared > 0 ? u"ほかの生徒と同じ文が" + Number(shared) + u"つあります" : std::u16string();
}

} // namespace tavik
