// The entries that satisfy a page's current selection, in catalogue order.
// The list holds the places of its entries in the compiled-in catalogue,
// which outlives every page: an entry is known by its place, not its text.
#pragma once

#include "Catalogue.h"

#include <algorithm>
#include <ranges>
#include <string_view>
#include <vector>

namespace tavik {

class MatchList
{
public:
    void Clear() { m_entries.clear(); }
    void Reserve(std::size_t n) { m_entries.reserve(n); }
    // `entry` is an element of a catalogue, not a copy.
    void Append(const CatalogueEntry &entry) { m_entries.push_back(&entry); }
    void AppendAll(Catalogue catalogue)
    {
        for (const CatalogueEntry &entry : catalogue)
            Append(entry);
    }
    // Keeps the entries for which `keep` is true, in their order.
    template <typename Predicate> void KeepIf(Predicate keep)
    {
        std::erase_if(m_entries, [&keep](const CatalogueEntry *entry) { return !keep(*entry); });
    }

    int Count() const { return static_cast<int>(m_entries.size()); }
    const CatalogueEntry &Entry(int i) const { return *m_entries[static_cast<std::size_t>(i)]; }
    std::u16string_view Text(int i) const { return Entry(i).text; }
    std::u16string_view Code(int i) const { return Entry(i).code; }
    // The texts and the codes, in list order.
    auto Texts() const
    {
        return std::views::transform(m_entries,
                                     [](const CatalogueEntry *entry) { return entry->text; });
    }
    auto Codes() const
    {
        return std::views::transform(m_entries,
                                     [](const CatalogueEntry *entry) { return entry->code; });
    }

private:
    std::vector<const CatalogueEntry *> m_entries;
};

} // namespace tavik
