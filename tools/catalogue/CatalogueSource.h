// Writes the C++ source that holds the catalogues as static tables of
// char16_t literals, so that nothing is read or parsed at run time.
#pragma once

#include "CatalogueParser.h"

#include <array>
#include <string>
#include <vector>

namespace tavik::tools {

class CatalogueSource
{
public:
    static std::string Generate(const std::array<std::vector<ParsedEntry>, 5> &subjects,
                                const std::vector<ParsedEntry> &overall,
                                const std::vector<ParsedEntry> &record);
};

} // namespace tavik::tools
