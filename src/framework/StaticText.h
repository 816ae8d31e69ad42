// A static text control that takes its colours from its dialog.
//
// A live one (the count of a list) is heard by assistive technology as a
// notification, and Announce has it spoken wherever the focus is: Qt 6.4
// has no announcement event, and a screen reader speaks a notification
// that appears.
#pragma once

#include <QLabel>

namespace tavik {

class StaticText : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    void SetLive(bool live) { m_live = live; }
    bool IsLive() const { return m_live; }
    // Speaks the text once the current event is handled, so that several
    // changes in one step are heard once, as they end.
    void Announce();

signals:
    // The text was handed to assistive technology to be spoken.
    void announced(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_live = false;
    bool m_announcing = false;
};

} // namespace tavik
