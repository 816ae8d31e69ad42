// How the guidance-record page selects: sixteen item boxes, one per flag
// position; a remark is listed when it carries every ticked item. Only an
// explicit "0" rejects, so a short code or another character never does.
#pragma once

#include "core/Catalogue.h"
#include "core/MatchList.h"

#include <array>
#include <string>

namespace tavik {

class RecordMatching
{
public:
    static constexpr int kItemCount = 16;

    // Character i is '1' where item box i is ticked.
    static std::u16string SelectionPattern(const std::array<int, kItemCount> &checks);

    // Rebuilds `matches` from scratch; an all-"0" pattern keeps every remark.
    static void Rebuild(Catalogue catalogue, std::u16string_view selection, MatchList &matches);

    // A ticked box stays enabled; an unticked one is enabled when some match
    // carries its flag.
    static std::array<bool, kItemCount> EnabledItems(std::u16string_view selection,
                                                     const MatchList &matches);
};

} // namespace tavik
