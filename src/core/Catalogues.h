// The built-in catalogues. Their definitions are generated at build time by
// the catalogue compiler from the files under data/.
#pragma once

#include "Catalogue.h"

namespace tavik {

class Catalogues
{
public:
    // subject 1 to 5; an empty list for any other number.
    static Catalogue Subject(int subject);
    static Catalogue Overall();
    static Catalogue Record();
};

} // namespace tavik
