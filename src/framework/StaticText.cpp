/*
 * Paints a label in the colours its dialog returns from OnCtlColor, and queues one accessibility
 * notification per burst of Announce calls on a live label.
 */
#include "StaticText.h"

#include "Dialog.h"

#include <QAccessible>
#include <QPainter>

namespace tavik {

void StaticText::Announce()
{
    if (!m_live || m_announcing)
        return;
    m_announcing = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared only when the queued call runs, so Announce calls made before then add
            // nothing.
            m_announcing = false;
            QAccessibleEvent shown(this, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
            emit announced(text());
        },
        Qt::QueuedConnection);
}

void StaticText::paintEvent(QPaintEvent *)
{
    auto *dialog = qobject_cast<CDialog *>(parentWidget());
    // With no dialog parent, the default colours fall back to the palette.
    const CtlColor color = dialog ? dialog->OnCtlColor(this) : CtlColor{};
    QPainter painter(this);
    if (color.brush.isValid())
        painter.fillRect(rect(), color.brush);
    painter.setPen(color.text.isValid() ? color.text : palette().color(QPalette::WindowText));
    const QRect textRect = rect().adjusted(1, 0, -1, 0);
    // Skipped when it equals the brush, which already covers the whole control.
    if (color.textBackground.isValid() && color.textBackground != color.brush)
        painter.fillRect(painter.boundingRect(textRect, int(alignment()), text()),
                         color.textBackground);
    painter.drawText(textRect, int(alignment()), text());
}

} // namespace tavik
