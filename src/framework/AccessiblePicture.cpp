/*
 * Serves a picture control to assistive technology. The role and the press action both depend on
 * whether the picture reports clicks. A press goes through the picture's own Click, so the dialog
 * sees it as it sees a mouse click.
 */
#include "AccessiblePicture.h"

#include "PictureControl.h"

namespace tavik {

AccessiblePicture::AccessiblePicture(PictureControl *picture) : QAccessibleWidget(picture) {}

PictureControl *AccessiblePicture::Picture() const
{
    return static_cast<PictureControl *>(widget());
}

QAccessible::Role AccessiblePicture::role() const
{
    return Picture()->Notifies() ? QAccessible::Button : QAccessible::Graphic;
}

QStringList AccessiblePicture::actionNames() const
{
    QStringList names;
    // Press comes first and is offered only while the picture reports clicks and is enabled; the
    // widget's own actions follow it.
    if (Picture()->Notifies() && widget()->isEnabled())
        names << pressAction();
    return names << QAccessibleWidget::actionNames();
}

void AccessiblePicture::doAction(const QString &actionName)
{
    if (actionName == pressAction()) {
        Picture()->Click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}

QStringList AccessiblePicture::keyBindingsForAction(const QString &actionName) const
{
    // A press has no key of its own to report, so the list stays empty rather than showing a
    // binding from the base class.
    if (actionName == pressAction())
        return {};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

} // namespace tavik
