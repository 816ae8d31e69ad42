// What assistive technology hears of a dialog: a dialog window named by its
// caption. A dialog placed inside another (a page, a panel) stays a plain
// container of its controls.
#pragma once

#include <QAccessibleWidget>

namespace tavik {

class AccessibleDialog : public QAccessibleWidget
{
public:
    explicit AccessibleDialog(QWidget *dialog);

    // Asked each time: a dialog becomes a child only when it is created.
    QAccessible::Role role() const override;
};

} // namespace tavik
