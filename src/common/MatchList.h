// The entries that satisfy a page's current selection, in catalogue order.
// The views point into the compiled-in catalogue, which outlives every page.
#pragma once

#include "Catalogue.h"

#include <ranges>
#include <string_view>
#include <vector>

namespace tavik {

class MatchList
{
public:
    void Clear() { m_entries.clear(); }
    void Reserve(std::size_t n) { m_entries.reserve(n); }
    void Append(const CatalogueEntry &entry) { m_entries.push_back(entry); }

    int Count() const { return static_cast<int>(m_entries.size()); }
    std::u16string_view Text(int i) const { return m_entries[static_cast<std::size_t>(i)].text; }
    std::u16string_view Code(int i) const { return m_entries[static_cast<std::size_t>(i)].code; }
    // The texts and the codes, in list order.
    auto Texts() const { return std::views::transform(m_entries, &CatalogueEntry::text); }
    auto Codes() const { return std::views::transform(m_entries, &CatalogueEntry::code); }

private:
    // Text and code together: a lookup appends each match with one store.
    std::vector<CatalogueEntry> m_entries;
};

} // namespace tavik
