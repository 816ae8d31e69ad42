/*
 * Watches the window it is parented to and, on its first paint event, queues a flush of the C
 * streams followed by an immediate exit.
 */
#include "FirstPaintExit.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

FirstPaintExit::FirstPaintExit(QWidget *window) : QObject(window)
{
    window->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_queued) {
        // Set before queuing, so paints that arrive before the exit runs cannot queue another one.
        m_queued = true;
        QMetaObject::invokeMethod(
            this,
            [] {
                std::fflush(nullptr);
                _exit(0);
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
