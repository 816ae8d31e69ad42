#include "AccessibleFactory.h"

#include "AccessibleDialog.h"
#include "AccessibleEditControl.h"
#include "AccessiblePicture.h"
#include "AccessibleRadioButton.h"
#include "AccessibleScrollBar.h"
#include "AccessibleStaticText.h"
#include "Dialog.h"
#include "EditControl.h"
#include "PictureControl.h"
#include "RadioButton.h"
#include "ScrollBar.h"
#include "StaticText.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavik {

namespace {

// Qt asks with each class name from the object's own up to QObject; the
// first factory that answers wins, and ours is asked before Qt's.
QAccessibleInterface *Create(const QString &className, QObject *object)
{
    const auto is = [&className](const QMetaObject &meta) {
        return className == QLatin1String(meta.className());
    };
    if (is(RadioButton::staticMetaObject))
        return new AccessibleRadioButton(static_cast<RadioButton *>(object));
    if (is(PictureControl::staticMetaObject))
        return new AccessiblePicture(static_cast<PictureControl *>(object));
    if (is(EditControl::staticMetaObject))
        return new AccessibleEditControl(static_cast<EditControl *>(object));
    if (is(ScrollBar::staticMetaObject))
        return new AccessibleScrollBar(static_cast<ScrollBar *>(object));
    if (is(StaticText::staticMetaObject))
        return new AccessibleStaticText(static_cast<StaticText *>(object));
    if (is(CDialog::staticMetaObject))
        return new AccessibleDialog(static_cast<CDialog *>(object));
    // A window made of a plain widget is a window to assistive technology;
    // Qt would call it a filler.
    if (is(QWidget::staticMetaObject) && static_cast<QWidget *>(object)->isWindow())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

void AccessibleFactory::Install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Create);
        return true;
    }();
    (void)installed;
}

} // namespace tavik
