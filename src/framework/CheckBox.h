// A check box that takes its colours from its dialog.
#pragma once

#include <QCheckBox>

namespace tavik {

class CheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tavik
