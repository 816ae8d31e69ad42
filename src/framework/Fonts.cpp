#include "Fonts.h"

#include <QStringList>

namespace tavik {

QFont Fonts::Dialog()
{
    QFont font;
    font.setFamilies(QStringList()
                     << QStringLiteral("MS UI Gothic") << QStringLiteral("IPAPGothic")
                     << QStringLiteral("IPA Pゴシック") << QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(12);
    // At 12 pixels only strokes fitted to the pixel grid come out in their
    // own colour; left blurred, white captions on the tabs turn pale.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont Fonts::Sentence()
{
    QFont font;
    font.setFamilies(QStringList()
                     << QStringLiteral("MS PGothic") << QStringLiteral("MS Pゴシック")
                     << QStringLiteral("IPAPGothic") << QStringLiteral("IPA Pゴシック")
                     << QStringLiteral("Noto Sans CJK JP"));
    font.setPointSizeF(14.0);
    return font;
}

} // namespace tavik
