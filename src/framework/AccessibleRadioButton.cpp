/*
 * Serves a framework radio button to assistive technology as a radio button with its checked and
 * pressed state. It is named by its caption unless an accessible name was set. Its accessible
 * parent is the named group that AccessibleDialog gives for it, when there is one. The accessible
 * tree thus nests the radio in its group, while the widget stays a direct child of its dialog.
 */
#include "AccessibleRadioButton.h"

#include "AccessibleDialog.h"
#include "Dialog.h"

#include <QAbstractButton>

namespace tavik {

AccessibleRadioButton::AccessibleRadioButton(QAbstractButton *radio)
    : QAccessibleWidget(radio, QAccessible::RadioButton)
{}

QAbstractButton *AccessibleRadioButton::Radio() const
{
    return static_cast<QAbstractButton *>(widget());
}

QAccessible::State AccessibleRadioButton::state() const
{
    // Starting from the widget's state keeps the focus, disabled and visibility flags as Qt
    // reports them; only the button flags are set here.
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Radio()->isChecked();
    state.pressed = Radio()->isDown();
    return state;
}

QString AccessibleRadioButton::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Radio()->text();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface *AccessibleRadioButton::parent() const
{
    // Only a radio placed directly on a CDialog can be in a named group. When the dialog's
    // interface is not an AccessibleDialog, or it gives no group for this radio, the widget parent
    // answers.
    if (auto *dialog = qobject_cast<CDialog *>(widget()->parentWidget())) {
        if (auto *accessible =
                dynamic_cast<AccessibleDialog *>(QAccessible::queryAccessibleInterface(dialog)))
            if (QAccessibleInterface *group = accessible->GroupOf(Radio()))
                return group;
    }
    return QAccessibleWidget::parent();
}

QStringList AccessibleRadioButton::actionNames() const
{
    QStringList names;
    // Press and toggle are offered only while the radio is enabled, and both lead to the same
    // click.
    if (widget()->isEnabled())
        names << pressAction() << toggleAction();
    return names << QAccessibleWidget::actionNames();
}

void AccessibleRadioButton::doAction(const QString &actionName)
{
    // A click, so that the dialog hears of it as of a click with the mouse;
    // a checked radio stays checked.
    if (actionName == pressAction() || actionName == toggleAction()) {
        // The enabled check is repeated here because a caller may ask for an action without
        // reading the list first.
        if (widget()->isEnabled())
            Radio()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleRadioButton::keyBindingsForAction(const QString &actionName) const
{
    if (actionName == pressAction() || actionName == toggleAction())
        return {};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace tavik
