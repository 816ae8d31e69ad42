// What assistive technology hears of a scroll bar control: a scroll bar
// whose value counts from 1, because its position is the first entry of a
// list on show and a teacher counts remarks from 1. Setting the value moves
// the list as dragging the thumb there would.
#pragma once

#include <QAccessibleWidget>

namespace tavik {

class ScrollBar;

class AccessibleScrollBar : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit AccessibleScrollBar(ScrollBar *bar);

    void *interface_cast(QAccessible::InterfaceType t) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    ScrollBar *Bar() const;
};

} // namespace tavik
