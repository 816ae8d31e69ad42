/*
 * Turns each slider action into one of the dialog's scroll codes and hands it, with the thumb
 * position, to the parent dialog's OnVScroll. Track and the end of a drag report the dropped thumb
 * as SB_THUMBPOSITION. Without a CDialog parent, every report is dropped.
 */
#include "ScrollBar.h"

#include "Dialog.h"

namespace tavik {

ScrollBar::ScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    // A scroll bar control's range is empty until its dialog sets one.
    setRange(0, 0);
    setSingleStep(1);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::OnAction);
    connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::OnReleased);
}

void ScrollBar::OnAction(int action)
{
    int code = -1;
    switch (action) {
    case SliderSingleStepSub:
        code = CDialog::SB_LINEUP;
        break;
    case SliderSingleStepAdd:
        code = CDialog::SB_LINEDOWN;
        break;
    case SliderPageStepSub:
        code = CDialog::SB_PAGEUP;
        break;
    case SliderPageStepAdd:
        code = CDialog::SB_PAGEDOWN;
        break;
    case SliderMove:
        code = CDialog::SB_THUMBTRACK;
        break;
    case SliderToMinimum: // Home
        code = CDialog::SB_TOP;
        break;
    case SliderToMaximum: // End
        code = CDialog::SB_BOTTOM;
        break;
    default:
        // Other actions report nothing.
        return;
    }
    // Read before the reset below, which overwrites it: dragged from 10 to 14, the dialog hears
    // SB_THUMBTRACK with 14 while the bar stays at 10.
    const int thumb = sliderPosition();
    // Undo the toolkit's own move; the dialog decides the position.
    setSliderPosition(value());
    if (auto *dialog = qobject_cast<CDialog *>(parentWidget()))
        dialog->OnVScroll(code, thumb, this);
}

void ScrollBar::Track(int position)
{
    if (auto *dialog = qobject_cast<CDialog *>(parentWidget()))
        dialog->OnVScroll(CDialog::SB_THUMBPOSITION, position, this);
}

void ScrollBar::OnReleased()
{
    if (auto *dialog = qobject_cast<CDialog *>(parentWidget()))
        dialog->OnVScroll(CDialog::SB_THUMBPOSITION, sliderPosition(), this);
}

} // namespace tavik
