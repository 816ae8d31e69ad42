// What assistive technology hears of a named radio group: a grouping named
// by the caption beside the radios ("小項目", "分野"), labelled by that
// caption, whose children are the group's radios. It has no widget of its
// own: the radios stay direct children of their dialog, where the code finds
// them by identifier, and only the accessible tree puts them into the group.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAbstractButton;

namespace tavik {

class CDialog;

class AccessibleRadioGroup : public QAccessibleInterface
{
public:
    AccessibleRadioGroup(CDialog *dialog, int firstId);

    // The radios of the group, in template order.
    QList<QAbstractButton *> Radios() const;

    bool isValid() const override;
    QObject *object() const override;
    QWindow *window() const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    QWidget *Label() const;

    QPointer<CDialog> m_dialog;
    int m_firstId;
};

} // namespace tavik
