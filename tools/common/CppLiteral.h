// A UTF-8 string as a char16_t literal for the sources the build tools write.
#pragma once

#include <string>

namespace tavik::tools {

inline std::string CppLiteral(const std::string &utf8)
{
    // '?' is escaped too: two of them before = / ' ( ) ! < > - would read as
    // a trigraph, which the compiler warns about.
    std::string out = "u\"";
    for (char c : utf8) {
        if (c == '"' || c == '\\' || c == '?')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

} // namespace tavik::tools
