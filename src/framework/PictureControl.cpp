#include "PictureControl.h"

#include "Dialog.h"
#include "res/Pictures.h"

#include <QMouseEvent>
#include <QPainter>

namespace tavik {

PictureControl::PictureControl(int picture, bool notify, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_notify(notify)
{
    setAccessibleName(Pictures::Text(picture));
    setToolTip(notify ? Pictures::Text(picture) : QString());
    if (notify)
        setCursor(Qt::PointingHandCursor);
}

void PictureControl::paintEvent(QPaintEvent *)
{
    auto *dialog = qobject_cast<CDialog *>(parentWidget());
    const CtlColor color = dialog ? dialog->OnCtlColor(this) : CtlColor{};
    QPainter painter(this);
    if (color.brush.isValid())
        painter.fillRect(rect(), color.brush);
    const QSize size = Pictures::NativeSize(m_picture).boundedTo(this->size());
    Pictures::Paint(painter, m_picture, QRectF(QPointF(0, 0), size));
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

void PictureControl::Click()
{
    if (m_notify && isEnabled())
        emit clicked();
}

} // namespace tavik
