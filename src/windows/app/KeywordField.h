// The keyword field: a line edit that leaves what an input method was
// converting standing once, whatever the teacher does meanwhile.
//
// ibus commits the unconverted text itself whenever it is reset, and Qt
// resets it right after committing that text on its own: on a click into
// the field the text stood twice; after the clear button, which resets
// first and clears then, the text came back into the emptied field. So
// the field settles the unconverted text itself, puts it in or drops it,
// resets the input method, and drops the one repeat that may follow if it
// is the next thing the input method sends. fcitx5 sends no repeat; a key
// or any other text from the input method ends the wait.
#pragma once

#include <QLineEdit>

namespace tavik {

class KeywordField : public QLineEdit
{
    Q_OBJECT

public:
    explicit KeywordField(QWidget *parent);

    // Empties the field, and drops what was being converted.
    void ClearWords();

protected:
    void inputMethodEvent(QInputMethodEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    // Puts the unconverted text in where it stands (`keep`) or drops it,
    // and has the input method forget it.
    void SettleUnconverted(bool keep);

    // What the input method shows unconverted, as it last told.
    QString m_preedit;
    // Text already put in or dropped, which ibus sends once more.
    QString m_repeat;
};

} // namespace tavik
