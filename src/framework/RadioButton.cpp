/*
 * Paints the radio through ButtonPainter with the radio's control and contents style elements,
 * instead of QRadioButton's own painting.
 */
#include "RadioButton.h"

#include "ButtonPainter.h"

#include <QStyleOptionButton>

namespace tavik {

void RadioButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    ButtonPainter::Paint(this, option, QStyle::CE_RadioButton, QStyle::SE_RadioButtonContents);
}

} // namespace tavik
