/*
 * Draws the check box through ButtonPainter, so its dialog's colours and the caption shrinking
 * apply.
 */
#include "CheckBox.h"

#include "ButtonPainter.h"

#include <QStyleOptionButton>

namespace tavik {

void CheckBox::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    ButtonPainter::Paint(this, option, QStyle::CE_CheckBox, QStyle::SE_CheckBoxContents);
}

} // namespace tavik
