// tavik-icons DIR
// Writes the program's icon as DIR/<size>x<size>/apps/tavik.png for every
// size it is drawn at, in the layout of the desktop's icon theme.
#include "pictures/Pictures.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QIcon icon = tavik::Pictures::AppIcon();
    for (const QSize &size : icon.availableSizes()) {
        const QString dir =
            QString("%1/%2x%3/apps").arg(argv[1]).arg(size.width()).arg(size.height());
        if (!QDir().mkpath(dir) || !icon.pixmap(size).save(dir + "/tavik.png"))
            return 1;
    }
    return 0;
}
