/*
 * An accessible node with no QObject behind it. Every answer is worked out anew from the dialog's
 * QButtonGroup, found by the group's first identifier, so it follows radios as they are shown,
 * hidden or focused. The dialog is held through a QPointer: once the dialog is destroyed the node
 * is invalid, and child, label, window and parent queries answer empty or null. The caption
 * control supplies both the name and the Label relation.
 */
#include "AccessibleRadioGroup.h"

#include "Dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace tavik {

AccessibleRadioGroup::AccessibleRadioGroup(CDialog *dialog, int firstId)
    : m_dialog(dialog), m_firstId(firstId)
{}

QList<QAbstractButton *> AccessibleRadioGroup::Radios() const
{
    // ButtonGroup stops the program for an identifier that starts no group, so m_firstId must be
    // the first radio of a run.
    return m_dialog ? m_dialog->ButtonGroup(m_firstId)->buttons() : QList<QAbstractButton *>();
}

QWidget *AccessibleRadioGroup::Label() const
{
    // GetDlgItem stops the program for an identifier with no control.
    return m_dialog ? m_dialog->GetDlgItem(m_dialog->NamedRadioGroups().at(m_firstId)) : nullptr;
}

bool AccessibleRadioGroup::isValid() const
{
    return m_dialog;
}

QObject *AccessibleRadioGroup::object() const
{
    // The group has no QObject of its own; its radios are reached only through Radios().
    return nullptr;
}

QWindow *AccessibleRadioGroup::window() const
{
    // The group shares the native window of the dialog's top-level widget, which may be an outer
    // window when the dialog is a child.
    return m_dialog ? m_dialog->window()->windowHandle() : nullptr;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleRadioGroup::relations(QAccessible::Relation match) const
{
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>> found;
    // Only the Label relation is answered, and only when the group has a caption control.
    if ((match & QAccessible::Label) && Label())
        found.append({QAccessible::queryAccessibleInterface(Label()), QAccessible::Label});
    return found;
}

QAccessibleInterface *AccessibleRadioGroup::focusChild() const
{
    // The first focused radio is the focus child; when no radio has the focus, the group has no
    // focus child.
    for (QAbstractButton *radio : Radios()) {
        if (radio->hasFocus())
            return QAccessible::queryAccessibleInterface(radio);
    }
    return nullptr;
}

QAccessibleInterface *AccessibleRadioGroup::childAt(int x, int y) const
{
    for (QAbstractButton *radio : Radios()) {
        // The radio's rectangle is mapped to screen coordinates, because x and y arrive in them;
        // hidden radios are skipped.
        if (radio->isVisible() &&
            QRect(radio->mapToGlobal(QPoint(0, 0)), radio->size()).contains(x, y))
            return QAccessible::queryAccessibleInterface(radio);
    }
    return nullptr;
}

QAccessibleInterface *AccessibleRadioGroup::parent() const
{
    return m_dialog ? QAccessible::queryAccessibleInterface(m_dialog.data()) : nullptr;
}

QAccessibleInterface *AccessibleRadioGroup::child(int index) const
{
    const QList<QAbstractButton *> radios = Radios();
    // An index outside 0 to count minus 1 gives null; for example, index 3 of a three-radio group.
    return index >= 0 && index < radios.size()
               ? QAccessible::queryAccessibleInterface(radios[index])
               : nullptr;
}

int AccessibleRadioGroup::childCount() const
{
    return static_cast<int>(Radios().size());
}

int AccessibleRadioGroup::indexOfChild(const QAccessibleInterface *child) const
{
    // A child whose object is not one of this group's buttons gives -1, as indexOf does for a
    // missing entry.
    return child ? static_cast<int>(
                       Radios().indexOf(qobject_cast<QAbstractButton *>(child->object())))
                 : -1;
}

QString AccessibleRadioGroup::text(QAccessible::Text t) const
{
    // The caption keeps a space at either end for its look.
    if (t == QAccessible::Name)
        if (auto *label = qobject_cast<QLabel *>(Label()))
            return label->text().trimmed();
    return QString();
}

// The name follows the caption control, so setting any text is ignored.
void AccessibleRadioGroup::setText(QAccessible::Text, const QString &) {}

QRect AccessibleRadioGroup::rect() const
{
    // The union of the visible radios' screen rectangles; it stays an empty rectangle when none is
    // visible.
    QRect area;
    for (QAbstractButton *radio : Radios()) {
        if (radio->isVisible())
            area |= QRect(radio->mapToGlobal(QPoint(0, 0)), radio->size());
    }
    return area;
}

QAccessible::Role AccessibleRadioGroup::role() const
{
    return QAccessible::Grouping;
}

QAccessible::State AccessibleRadioGroup::state() const
{
    QAccessible::State state;
    const QList<QAbstractButton *> radios = Radios();
    // The group is invisible only when no radio is visible, so an empty group counts as invisible
    // too.
    state.invisible = std::none_of(radios.begin(), radios.end(),
                                   [](const QAbstractButton *radio) { return radio->isVisible(); });
    return state;
}

} // namespace tavik
