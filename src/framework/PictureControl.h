// A static picture, drawn in code at its own size from the top-left corner.
// With the notify style a click reaches the dialog as a command; the second
// press of a double-click is not a second click. Such a picture is a button
// for the keyboard too: Tab reaches it (a click does not take the focus, so
// the mouse leaves the focus where it was), a frame shows the focus, and
// Space presses it as a click does.
#pragma once

#include <QWidget>

namespace tavik {

struct PictureSource;

class PictureControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kFocusFrameWidth = 2;

    // Without a source the control shows nothing.
    PictureControl(const PictureSource *source, int picture, bool notify, QWidget *parent);
    int Picture() const { return m_picture; }
    bool Notifies() const { return m_notify; }
    // Reports a click, as a left press on a picture with the notify style does.
    void Click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const PictureSource *m_source;
    int m_picture;
    bool m_notify;
};

} // namespace tavik
