/*
 * Adds the value interface to a scroll bar and shifts every position by one, so a bar range of 0
 * to 9 reads as 1 to 10. A value set from outside goes to the bar's Track, minus one, and only
 * while the bar is enabled.
 */
#include "AccessibleScrollBar.h"

#include "ScrollBar.h"

namespace tavik {

AccessibleScrollBar::AccessibleScrollBar(ScrollBar *bar)
    : QAccessibleWidget(bar, QAccessible::ScrollBar)
{}

ScrollBar *AccessibleScrollBar::Bar() const
{
    return static_cast<ScrollBar *>(widget());
}

void *AccessibleScrollBar::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QVariant AccessibleScrollBar::currentValue() const
{
    return Bar()->value() + 1;
}

void AccessibleScrollBar::setCurrentValue(const QVariant &value)
{
    if (Bar()->isEnabled())
        Bar()->Track(value.toInt() - 1);
}

QVariant AccessibleScrollBar::maximumValue() const
{
    return Bar()->maximum() + 1;
}

QVariant AccessibleScrollBar::minimumValue() const
{
    return Bar()->minimum() + 1;
}

QVariant AccessibleScrollBar::minimumStepSize() const
{
    // The step is a distance, not a position, so it is not shifted.
    return Bar()->singleStep();
}

} // namespace tavik
