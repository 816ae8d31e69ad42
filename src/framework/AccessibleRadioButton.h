// What assistive technology hears of a radio button: a radio button with
// its checked state, which a press checks as a click does. Qt's own
// interface takes a radio that is not auto-exclusive for a check box, and
// ours are not: their group's QButtonGroup keeps them exclusive, so that
// the data exchange can uncheck them all.
#pragma once

#include <QAccessibleWidget>

class QAbstractButton;

namespace tavik {

class AccessibleRadioButton : public QAccessibleWidget
{
public:
    explicit AccessibleRadioButton(QAbstractButton *radio);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    // The named group that the radio belongs to, else its dialog.
    QAccessibleInterface *parent() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QAbstractButton *Radio() const;
};

} // namespace tavik
