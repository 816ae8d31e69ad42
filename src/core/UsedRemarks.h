// The remarks copied whole during this run of the program. A remark is known
// by its place in the compiled-in catalogue, so two remarks with the same
// text are two remarks. Held in memory only; nothing is written anywhere.
#pragma once

#include "Catalogue.h"

#include <unordered_set>

namespace tavik {

class UsedRemarks
{
public:
    // `remark` is an element of a catalogue, not a copy.
    void Mark(const CatalogueEntry &remark) { m_used.insert(&remark); }
    bool IsUsed(const CatalogueEntry &remark) const { return m_used.contains(&remark); }

private:
    std::unordered_set<const CatalogueEntry *> m_used;
};

} // namespace tavik
