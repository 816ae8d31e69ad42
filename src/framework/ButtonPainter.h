// Paints a radio button or check box in the colours its dialog answers:
// the brush behind the whole control, the text background behind the
// caption, the text colour for the caption.
#pragma once

#include <QStyle>

class QAbstractButton;
class QStyleOptionButton;

namespace tavik {

class ButtonPainter
{
public:
    static void Paint(QAbstractButton *button, QStyleOptionButton &option,
                      QStyle::ControlElement element, QStyle::SubElement contents);
};

} // namespace tavik
