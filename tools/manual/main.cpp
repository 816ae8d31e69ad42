// tavik-manual SOURCE.md OUTPUT.pdf VERSION [RESOLUTION]
// Builds the user manual; run by the build under the offscreen platform.
// RESOLUTION is the PDF writer's, in dots per inch; the type sizes do not
// depend on it.
#include "ManualBuilder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The manual is laid out in units of 1/96 inch whatever screen the
    // build happens to see (ManualBuilder.h).
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi);
    QApplication app(argc, argv);
    if (argc != 4 && argc != 5)
        return 2;
    int resolution = tavik::ManualBuilder::kDefaultResolution;
    if (argc == 5) {
        bool ok = false;
        resolution = QString::fromLocal8Bit(argv[4]).toInt(&ok);
        if (!ok || resolution <= 0)
            return 2;
    }
    return tavik::ManualBuilder::Build(QString::fromLocal8Bit(argv[1]),
                                       QString::fromLocal8Bit(argv[2]),
                                       QString::fromLocal8Bit(argv[3]), resolution)
               ? 0
               : 1;
}
