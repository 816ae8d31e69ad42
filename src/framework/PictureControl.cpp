/*
 * Draws a picture from its source over the background colour its parent dialog gives. With the
 * notify style, a left press or an unrepeated Space becomes the clicked signal. Both paths meet in
 * Click, which emits nothing while the control is disabled.
 */
#include "PictureControl.h"

#include "Dialog.h"
#include "PictureSource.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRectF>

namespace tavik {

PictureControl::PictureControl(const PictureSource *source, int picture, bool notify,
                               QWidget *parent)
    : QWidget(parent), m_source(source), m_picture(picture), m_notify(notify)
{
    const QString text = source ? source->text(picture) : QString();
    setAccessibleName(text);
    setToolTip(notify ? text : QString());
    setFocusPolicy(notify ? Qt::TabFocus : Qt::NoFocus);
    if (notify)
        setCursor(Qt::PointingHandCursor);
}

void PictureControl::paintEvent(QPaintEvent *)
{
    // Only a CDialog parent supplies colours; under any other parent the default CtlColor is used,
    // and the fill below is skipped unless its brush is valid.
    auto *dialog = qobject_cast<CDialog *>(parentWidget());
    const CtlColor color = dialog ? dialog->OnCtlColor(this) : CtlColor{};
    QPainter painter(this);
    if (color.brush.isValid())
        painter.fillRect(rect(), color.brush);
    if (!m_source)
        return;
    // The picture is never drawn larger than its own size, only cut down to the control: a 100×40
    // picture in an 80×50 control is painted scaled into 80×40, and the focus frame follows that
    // rectangle.
    const QSize size = m_source->nativeSize(m_picture).boundedTo(this->size());
    m_source->paint(painter, m_picture, QRectF(QPointF(0, 0), size));
    if (hasFocus()) {
        // Inside the picture's own bar, in the colour that marks a choice.
        const int width = kFocusFrameWidth;
        painter.setPen(QPen(palette().color(QPalette::Highlight), width));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the path, so the frame is inset by half its width and a 2-pixel
        // frame lies wholly inside the picture.
        painter.drawRect(QRectF(QPointF(0, 0), size)
                             .adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
    }
}

void PictureControl::mousePressEvent(QMouseEvent *event)
{
    if (m_notify && event->button() == Qt::LeftButton) {
        event->accept();
        Click();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureControl::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The toolkit's default would take it for a further press.
    if (m_notify && event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mouseDoubleClickEvent(event);
}

void PictureControl::keyPressEvent(QKeyEvent *event)
{
    // A held key presses once; Return and Escape stay with the key filters.
    if (m_notify && event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        event->accept();
        if (!event->isAutoRepeat())
            Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PictureControl::Click()
{
    if (m_notify && isEnabled())
        emit clicked();
}

} // namespace tavik
