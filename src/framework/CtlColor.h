// What a dialog answers when one of its controls asks for its colours: the
// text colour, the background behind the text and the brush that fills the
// rest of the control. Invalid colours leave the toolkit's own.
#pragma once

#include <QColor>

namespace tavik {

struct CtlColor
{
    QColor text;
    QColor textBackground;
    QColor brush;
};

} // namespace tavik
