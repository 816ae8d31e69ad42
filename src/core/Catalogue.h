// A catalogue is an ordered list of (text, code) pairs compiled into the
// program. The order of the list is the order of every match list.
#pragma once

#include <span>
#include <string_view>

namespace tavik {

struct CatalogueEntry
{
    std::u16string_view text;
    // Subject catalogues: a four-digit key code. Overall and record
    // catalogues: sixteen flag characters.
    std::u16string_view code;
};

using Catalogue = std::span<const CatalogueEntry>;

} // namespace tavik
