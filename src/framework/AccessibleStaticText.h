// What assistive technology hears of a static text: a label named by its
// text, the label of its buddy; a live one is a notification (StaticText).
#pragma once

#include <QAccessibleWidget>

namespace tavik {

class StaticText;

class AccessibleStaticText : public QAccessibleWidget
{
public:
    explicit AccessibleStaticText(StaticText *label);

    // Asked each time: a label becomes live after it is made.
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    StaticText *Label() const;
};

} // namespace tavik
