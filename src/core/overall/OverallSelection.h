// How the overall-remarks page selects. Eleven radios form one group: three
// target radios and eight aspect radios (OverallFlags has their places).
// With a target radio, five quality boxes narrow the list; each ticked box
// rejects a remark whose flag is "0".
#pragma once

#include "core/Catalogue.h"
#include "core/MatchList.h"
#include "core/overall/OverallFlags.h"

#include <array>
#include <string>

namespace tavik {

class OverallSelection : public OverallFlags
{
public:
    // Character q is '1' where quality box q is ticked.
    static std::u16string QualityPattern(const std::array<int, kQualityCount> &checks);

    // Rebuilds `matches` from scratch. No radio (-1) or an unknown one
    // matches nothing.
    static void Rebuild(Catalogue catalogue, int radio, std::u16string_view quality,
                        MatchList &matches);

    // A ticked box stays enabled; an unticked one is enabled when some match
    // carries its flag.
    static std::array<bool, kQualityCount> EnabledQualities(std::u16string_view quality,
                                                            const MatchList &matches);
};

} // namespace tavik
