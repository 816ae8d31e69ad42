/*
 * Paints a check box or radio button itself, so that its dialog's OnCtlColor answer can colour it.
 * The brush fills the whole control, the text background fills the caption area when it differs,
 * and the text colour goes into the option's palette. The caption font is then shrunk until it
 * fits. A button not placed on a CDialog gets an empty answer and paints as the style would.
 */
#include "ButtonPainter.h"

#include "Dialog.h"

#include <QAbstractButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tavik {

void ButtonPainter::Paint(QAbstractButton *button, QStyleOptionButton &option,
                          QStyle::ControlElement element, QStyle::SubElement contents)
{
    auto *dialog = qobject_cast<CDialog *>(button->parentWidget());
    const CtlColor color = dialog ? dialog->OnCtlColor(button) : CtlColor{};
    QStylePainter painter(button);
    if (color.brush.isValid())
        painter.fillRect(button->rect(), color.brush);
    if (color.textBackground.isValid() && color.textBackground != color.brush)
        painter.fillRect(button->style()->subElementRect(contents, &option, button),
                         color.textBackground);
    // A disabled button keeps the style's greyed text colour.
    if (color.text.isValid() && button->isEnabled()) {
        option.palette.setColor(QPalette::WindowText, color.text);
        option.palette.setColor(QPalette::ButtonText, color.text);
    }
    // A caption longer than its control is drawn a little smaller rather
    // than cut off (the longest sub-topic captions).
    const int room = button->style()->subElementRect(contents, &option, button).width() - 2;
    QFont font = button->font();
    // One pixel at a time, down to 9. With a 12-pixel font, a 130-pixel caption and 120 pixels of
    // room, sizes 11, 10 and 9 are tried in turn until one fits. A font set in points has
    // pixelSize -1 and is never shrunk.
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(option.text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    if (font != button->font()) {
        painter.setFont(font);
        // The style lays out the caption from the option's own metrics, so they must match the
        // smaller font.
        option.fontMetrics = QFontMetrics(font);
    }
    painter.drawControl(element, option);
}

} // namespace tavik
