// A radio button that takes its colours from its dialog, so that a dialog
// can change them while the program runs (the hover colour).
#pragma once

#include <QRadioButton>

namespace tavik {

class RadioButton : public QRadioButton
{
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tavik
