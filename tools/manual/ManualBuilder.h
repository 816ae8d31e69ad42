// Turns the manual's Markdown source into the PDF "riyou.pdf". Pictures
// written as ![caption](shot:NAME) are grabs of the real main window, set
// up as a teacher would use it, so the manual always shows the window as
// it is.
#pragma once

#include <QImage>
#include <QString>

namespace tavik {

class ManualBuilder
{
public:
    // The grab of one named window state; a null image for an unknown name.
    static QImage Shot(const QString &name);
    // false when the source cannot be read or the PDF cannot be written.
    static bool Build(const QString &sourcePath, const QString &pdfPath);
};

} // namespace tavik
