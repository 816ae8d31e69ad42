#include "ScrollBar.h"

#include "Dialog.h"
#include "common/Pager.h"

namespace tavik {

ScrollBar::ScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent)
{
    // A scroll bar control's range is empty until its dialog sets one.
    setRange(0, 0);
    setSingleStep(1);
    setPageStep(Pager::kPageSize);
    connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBar::OnAction);
    connect(this, &QAbstractSlider::sliderReleased, this, &ScrollBar::OnReleased);
}

void ScrollBar::OnAction(int action)
{
    int code = -1;
    switch (action) {
    case SliderSingleStepSub:
        code = Pager::LineUp;
        break;
    case SliderSingleStepAdd:
        code = Pager::LineDown;
        break;
    case SliderPageStepSub:
        code = Pager::PageUp;
        break;
    case SliderPageStepAdd:
        code = Pager::PageDown;
        break;
    case SliderMove:
        code = Pager::ThumbTrack;
        break;
    case SliderToMinimum: // Home
        code = Pager::Top;
        break;
    case SliderToMaximum: // End
        code = Pager::Bottom;
        break;
    default:
        return;
    }
    const int thumb = sliderPosition();
    // Undo the toolkit's own move; the dialog decides the position.
    setSliderPosition(value());
    if (auto *dialog = qobject_cast<CDialog *>(parentWidget()))
        dialog->OnVScroll(code, thumb, this);
}

void ScrollBar::OnReleased()
{
    if (auto *dialog = qobject_cast<CDialog *>(parentWidget()))
        dialog->OnVScroll(Pager::ThumbPosition, sliderPosition(), this);
}

} // namespace tavik
