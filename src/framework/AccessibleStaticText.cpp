/*
 * Serves a static text to assistive technology. The role is read afresh from IsLive at each query.
 * The name falls back to the trimmed text only when no accessible name is set. The Labelled
 * relation to the buddy is added to the relations the widget already reports.
 */
#include "AccessibleStaticText.h"

#include "StaticText.h"

namespace tavik {

AccessibleStaticText::AccessibleStaticText(StaticText *label) : QAccessibleWidget(label) {}

StaticText *AccessibleStaticText::Label() const
{
    return static_cast<StaticText *>(widget());
}

QAccessible::Role AccessibleStaticText::role() const
{
    return Label()->IsLive() ? QAccessible::Notification : QAccessible::StaticText;
}

QString AccessibleStaticText::text(QAccessible::Text t) const
{
    // Trimming keeps leading or trailing spaces of the caption out of what is read aloud.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Label()->text().trimmed();
    return QAccessibleWidget::text(t);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleStaticText::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found =
        QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && Label()->buddy())
        found.append(
            {QAccessible::queryAccessibleInterface(Label()->buddy()), QAccessible::Labelled});
    return found;
}

} // namespace tavik
