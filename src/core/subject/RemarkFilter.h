// The subject page's two filters, each a row of radios: the 観点 a remark
// speaks to (すべて, 知, 思, 態) and the student it is for (すべて, 成, 課).
// A filter narrows whatever the page lists, keeping catalogue order; すべて
// keeps everything. A choice that would list nothing is offered disabled,
// so the page asks which radios would still list something before it
// narrows.
#pragma once

#include "core/MatchList.h"

#include <array>

namespace tavik {

class RemarkFilter
{
public:
    // Radio positions: すべて first, then the 観点 in the order 知 思 態, or
    // the targets in the order 成 課.
    static constexpr int kAll = 0;
    static constexpr int kAspectChoices = 4;
    static constexpr int kTargetChoices = 3;

    struct Choice
    {
        int aspect = kAll;
        int target = kAll;
        bool operator==(const Choice &) const = default;
    };

    // Per radio position, whether choosing it would list something.
    struct Available
    {
        std::array<bool, kAspectChoices> aspects{};
        std::array<bool, kTargetChoices> targets{};
    };

    static bool Matches(const CatalogueEntry &entry, const Choice &choice);
    // Keeps the entries that the choice lets through, in their order.
    static void Keep(MatchList &list, const Choice &choice);
    // For a list before the filters: the radios whose choice, with the other
    // row as it is, keeps some entry. すべて and the checked radios always
    // count as available, as a ticked check box stays enabled.
    static Available Facets(const MatchList &list, const Choice &choice);

private:
    static bool AspectMatches(const CatalogueEntry &entry, int aspect);
    static bool TargetMatches(const CatalogueEntry &entry, int target);
};

} // namespace tavik
