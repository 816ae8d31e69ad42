// Ends the process as soon as a window has shown its first frame: the paint
// event is let through, and the exit is queued behind it, so the whole first
// frame is painted and flushed before the process goes. The exit skips every
// destructor, which start-up does not include.
#pragma once

#include <QObject>

class QWidget;

// The main window's size in pixels, which both floors copy.
constexpr int kMainWindowWidth = 992;
constexpr int kMainWindowHeight = 669;

class FirstPaintExit : public QObject
{
public:
    explicit FirstPaintExit(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_queued = false;
};
