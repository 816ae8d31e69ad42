/*
 * Builds the program's fonts from ordered family lists, each narrowed to the families the system
 * has before it is set on a QFont. Note starts from Dialog, so it shares its families and full
 * hinting and changes only the pixel size.
 */
#include "Fonts.h"

#include <QFontDatabase>

namespace tavik {

QStringList Fonts::FreeFamilies()
{
    return {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP")};
}

QStringList Fonts::DialogFamilies()
{
    return QStringList{QStringLiteral("MS UI Gothic")} + FreeFamilies();
}

QStringList Fonts::SentenceFamilies()
{
    return QStringList{QStringLiteral("MS PGothic"), QStringLiteral("MS Pゴシック")} +
           FreeFamilies();
}

QFont Fonts::Dialog()
{
    QFont font;
    font.setFamilies(Installed(DialogFamilies()));
    font.setPixelSize(12);
    // At 12 pixels only strokes fitted to the pixel grid come out in their
    // own colour; left blurred, white captions on the tabs turn pale.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QFont Fonts::Sentence()
{
    QFont font;
    font.setFamilies(Installed(SentenceFamilies()));
    font.setPointSizeF(14.0);
    return font;
}

namespace {

const QStringList &InstalledFamilies()
{
    // A function-local static: the font database is read on the first call only, so a family
    // installed later is not seen.
    static const QStringList installed = QFontDatabase::families();
    return installed;
}

} // namespace

QStringList Fonts::Installed(const QStringList &families)
{
    QStringList result;
    for (const QString &family : families) {
        if (IsInstalled(family))
            result << family;
    }
    return result.isEmpty() ? families : result;
}

bool Fonts::IsInstalled(const QString &family)
{
    // Case-insensitive, so a list entry still matches a family reported with other capitals.
    return InstalledFamilies().contains(family, Qt::CaseInsensitive);
}

QFont Fonts::Note()
{
    QFont font = Dialog();
    font.setPixelSize(11);
    return font;
}

} // namespace tavik
