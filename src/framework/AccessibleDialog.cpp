#include "AccessibleDialog.h"

#include <QWidget>

namespace tavik {

AccessibleDialog::AccessibleDialog(QWidget *dialog) : QAccessibleWidget(dialog) {}

QAccessible::Role AccessibleDialog::role() const
{
    return widget()->isWindow() ? QAccessible::Dialog : QAccessible::Client;
}

} // namespace tavik
