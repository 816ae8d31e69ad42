// Fonts by family list: the Windows faces where they exist, then IPA P
// Gothic (Debian's fonts-ipafont-gothic), then Noto Sans CJK JP. The lists
// are here and nowhere else: the pictures and the manual ask for them.
#pragma once

#include <QFont>
#include <QStringList>

namespace tavik {

class Fonts
{
public:
    // "MS UI Gothic" 9 points, the font of every template: 12 pixels.
    static QFont Dialog();
    // "MS Pゴシック" 14 points, the sentence boxes.
    static QFont Sentence();
    // The small type of the note under a sentence box's text: 11 pixels.
    static QFont Note();

    // "MS UI Gothic", then the free faces: the dialogs and the pictures' captions.
    static QStringList DialogFamilies();
    // "MS Pゴシック" by both its names, then the free faces: the sentence boxes.
    static QStringList SentenceFamilies();
    // The free Japanese Gothic faces alone: the manual, which is made here.
    static QStringList FreeFamilies();

    // The installed ones of `families`, in their order; all of them when none
    // is. A family that is not installed costs a search through the system's
    // fallback fonts for every size and script that asks for it.
    static QStringList Installed(const QStringList &families);
    // Whether the family is installed (asked of the list read once).
    static bool IsInstalled(const QString &family);
};

} // namespace tavik
