/*
 * Presents a CDialog to Qt accessibility and rebuilds its child list so the radios of each named
 * group sit under one group interface. Children walks the widget's ordinary children and puts a
 * radio's group in the place of the first radio of that group, dropping the later radios.
 * childCount, child and indexOfChild each rebuild that list on every call, and fall back to plain
 * widget behaviour when the dialog has no named groups. Group interfaces are created on first
 * request and kept by id.
 */
#include "AccessibleDialog.h"

#include "AccessibleRadioGroup.h"
#include "Dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace tavik {

AccessibleDialog::AccessibleDialog(CDialog *dialog) : QAccessibleWidget(dialog) {}

AccessibleDialog::~AccessibleDialog()
{
    // Only ids are stored, so each group registered in Group is deleted from Qt's cache here.
    for (const auto &[first, id] : m_groups)
        QAccessible::deleteAccessibleInterface(id);
}

CDialog *AccessibleDialog::Dialog() const
{
    return static_cast<CDialog *>(widget());
}

QAccessible::Role AccessibleDialog::role() const
{
    return widget()->isWindow() ? QAccessible::Dialog : QAccessible::Client;
}

QAccessibleInterface *AccessibleDialog::Group(int firstId) const
{
    auto it = m_groups.find(firstId);
    if (it == m_groups.end()) {
        // Qt's cache owns the interface from here on, until it is deleted.
        auto *group = new AccessibleRadioGroup(Dialog(), firstId);
        it = m_groups.emplace(firstId, QAccessible::registerAccessibleInterface(group)).first;
    }
    // The interface is fetched from the cache by id on each call rather than held as a pointer.
    return QAccessible::accessibleInterface(it->second);
}

QAccessibleInterface *AccessibleDialog::GroupOf(const QAbstractButton *radio) const
{
    // Scans the named groups in map order and returns the first group whose buttons include the
    // radio.
    for (const auto &[first, label] : Dialog()->NamedRadioGroups()) {
        if (Dialog()->ButtonGroup(first)->buttons().contains(const_cast<QAbstractButton *>(radio)))
            return Group(first);
    }
    return nullptr;
}

QList<QAccessibleInterface *> AccessibleDialog::Children() const
{
    QList<QAccessibleInterface *> children;
    const int count = QAccessibleWidget::childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *child = QAccessibleWidget::child(i);
        auto *radio = child ? qobject_cast<QAbstractButton *>(child->object()) : nullptr;
        QAccessibleInterface *group = radio ? GroupOf(radio) : nullptr;
        if (!group)
            children << child;
        else if (!children.contains(group))
            children << group;
    }
    return children;
}

int AccessibleDialog::childCount() const
{
    if (Dialog()->NamedRadioGroups().empty())
        return QAccessibleWidget::childCount();
    return static_cast<int>(Children().size());
}

QAccessibleInterface *AccessibleDialog::child(int index) const
{
    if (Dialog()->NamedRadioGroups().empty())
        return QAccessibleWidget::child(index);
    const QList<QAccessibleInterface *> children = Children();
    // An index outside the rebuilt list gives nullptr.
    return index >= 0 && index < children.size() ? children[index] : nullptr;
}

int AccessibleDialog::indexOfChild(const QAccessibleInterface *child) const
{
    if (Dialog()->NamedRadioGroups().empty())
        return QAccessibleWidget::indexOfChild(child);
    // A radio folded into a group is not itself in the list, so its own interface yields -1 here.
    return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface *>(child)));
}

} // namespace tavik
