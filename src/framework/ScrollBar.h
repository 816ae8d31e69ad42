// A vertical scroll bar control. Every action (arrows, trough, thumb, keys)
// reaches the dialog as a scroll code, and the dialog sets the position;
// the bar never moves on its own. Like every control it leaves the wheel to
// its dialog.
#pragma once

#include <QScrollBar>

namespace tavik {

class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(QWidget *parent);

    // Reports the thumb dropped at `position`, as a drag there does.
    void Track(int position);

private:
    void OnAction(int action);
    void OnReleased();
};

} // namespace tavik
