// A vertical scroll bar control. Every action (arrows, trough, thumb, keys)
// reaches the dialog as a scroll code, and the dialog sets the position;
// the bar never moves on its own. Wheel messages go on to the dialog.
#pragma once

#include <QScrollBar>

namespace tavik {

class ScrollBar : public QScrollBar
{
    Q_OBJECT

public:
    explicit ScrollBar(QWidget *parent);

protected:
    bool event(QEvent *event) override;

private:
    void OnAction(int action);
    void OnReleased();
};

} // namespace tavik
