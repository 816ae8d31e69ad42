// The entries that satisfy a page's current selection, in catalogue order.
// The views point into the compiled-in catalogue, which outlives every page.
#pragma once

#include "Catalogue.h"

#include <string_view>
#include <vector>

namespace tavik {

class MatchList
{
public:
    void Clear()
    {
        m_text.clear();
        m_codes.clear();
    }
    void Reserve(std::size_t n)
    {
        m_text.reserve(n);
        m_codes.reserve(n);
    }
    void Append(const CatalogueEntry &entry)
    {
        m_text.push_back(entry.text);
        m_codes.push_back(entry.code);
    }

    int Count() const { return static_cast<int>(m_text.size()); }
    std::u16string_view Text(int i) const { return m_text[static_cast<std::size_t>(i)]; }
    std::u16string_view Code(int i) const { return m_codes[static_cast<std::size_t>(i)]; }
    const std::vector<std::u16string_view> &Texts() const { return m_text; }
    const std::vector<std::u16string_view> &Codes() const { return m_codes; }

private:
    std::vector<std::u16string_view> m_text;
    std::vector<std::u16string_view> m_codes;
};

} // namespace tavik
