// What the core tests share: conversions between the core's UTF-16 views
// and Qt's strings, and the texts of a match list in its order.
#pragma once

#include "core/MatchList.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

namespace coretest {

inline QString Q(std::u16string_view s)
{
    return QStringView(s).toString();
}

inline std::u16string U16(const QString &s)
{
    return s.toStdU16String();
}

inline QStringList Texts(const tavik::MatchList &m)
{
    QStringList out;
    for (std::u16string_view t : m.Texts())
        out << Q(t);
    return out;
}

} // namespace coretest
