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
    if (color.text.isValid() && button->isEnabled()) {
        option.palette.setColor(QPalette::WindowText, color.text);
        option.palette.setColor(QPalette::ButtonText, color.text);
    }
    painter.drawControl(element, option);
}

} // namespace tavik
