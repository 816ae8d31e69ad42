// What assistive technology hears of a picture control: a picture that
// reports clicks is a push button whose press does what a click does; any
// other picture is a graphic. Either is named by the words on it.
#pragma once

#include <QAccessibleWidget>

namespace tavik {

class PictureControl;

class AccessiblePicture : public QAccessibleWidget
{
public:
    explicit AccessiblePicture(PictureControl *picture);

    QAccessible::Role role() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    PictureControl *Picture() const;
};

} // namespace tavik
