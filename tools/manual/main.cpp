// tavik-manual SOURCE.md OUTPUT.pdf
// Builds the user manual; run by the build under the offscreen platform.
#include "ManualBuilder.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 3)
        return 2;
    return tavik::ManualBuilder::Build(QString::fromLocal8Bit(argv[1]),
                                       QString::fromLocal8Bit(argv[2]))
               ? 0
               : 1;
}
