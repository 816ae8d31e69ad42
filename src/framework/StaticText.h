// A static text control that takes its colours from its dialog.
#pragma once

#include <QLabel>

namespace tavik {

class StaticText : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace tavik
