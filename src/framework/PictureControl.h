// A static picture, drawn in code at its own size from the top-left corner.
// With the notify style a click reaches the dialog as a command; the second
// press of a double-click is not a second click.
#pragma once

#include <QWidget>

namespace tavik {

struct PictureSource;

class PictureControl : public QWidget
{
    Q_OBJECT

public:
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

private:
    const PictureSource *m_source;
    int m_picture;
    bool m_notify;
};

} // namespace tavik
