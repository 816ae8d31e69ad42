// Turns the manual's Markdown source into the PDF "riyou.pdf". Pictures
// written as ![caption](shot:NAME) are grabs of the real main window, set
// up as a teacher would use it, so the manual always shows the window as
// it is; each gets its caption printed under it.
//
// The text is laid out in units of 1/96 inch, which is what Qt's text
// layout uses when it draws for no particular device and the application
// runs with Qt::AA_Use96Dpi (the tool's main() sets it). Each page is then
// painted onto the PDF writer with the painter scaled to the writer's
// resolution, so type sizes come out in true points at any resolution.
//
// Source conventions: "@PROJECT_VERSION@" is replaced by the version; the
// level-2 heading "目次" receives the list of the other level-2 headings
// with their page numbers, and the body starts on a new page after it.
#pragma once

#include <QImage>
#include <QString>

namespace tavik {

class CTavikDlg;

class ManualBuilder
{
public:
    static constexpr int kDefaultResolution = 150;

    // Sets the window up as the picture of that name shows it, with the
    // controls that the manual's text names; false for an unknown name. A
    // control that is missing stops the program with its number.
    static bool SetUp(CTavikDlg &dlg, const QString &name);
    // The grab of one named window state; a null image for an unknown name.
    static QImage Shot(const QString &name);
    // false, with a warning, when the source cannot be read, a picture is
    // unknown or has no caption, the pages do not settle, or the PDF cannot
    // be written.
    static bool Build(const QString &sourcePath, const QString &pdfPath, const QString &version,
                      int resolution = kDefaultResolution);
};

} // namespace tavik
