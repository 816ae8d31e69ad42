// What assistive technology hears of a dialog: a dialog window named by its
// caption. A dialog placed inside another (a page, a panel) stays a plain
// container of its controls. The radios of a named group are heard inside
// their group, which takes the place of its first radio among the children.
#pragma once

#include <QAccessibleWidget>

#include <map>

class QAbstractButton;

namespace tavik {

class CDialog;

class AccessibleDialog : public QAccessibleWidget
{
public:
    explicit AccessibleDialog(CDialog *dialog);
    ~AccessibleDialog() override;

    // Asked each time: a dialog becomes a child only when it is created.
    QAccessible::Role role() const override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // The group that `radio` is heard in, or nullptr.
    QAccessibleInterface *GroupOf(const QAbstractButton *radio) const;

private:
    CDialog *Dialog() const;
    QAccessibleInterface *Group(int firstId) const;
    // The children as heard: the controls, with named groups for their radios.
    QList<QAccessibleInterface *> Children() const;

    mutable std::map<int, QAccessible::Id> m_groups; // first radio -> group
};

} // namespace tavik
