#include "KeywordField.h"

#include <QInputMethodEvent>

namespace tavik {

KeywordField::KeywordField(QWidget *parent) : QLineEdit(parent) {}

void KeywordField::ClearWords()
{
    const QString pending = m_preedit;
    // Resets the input method, then empties the field.
    clear();
    m_preedit.clear();
    m_repeat = pending;
}

void KeywordField::inputMethodEvent(QInputMethodEvent *event)
{
    const bool sends = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (!m_repeat.isEmpty() && sends) {
        const bool repeat = event->commitString() == m_repeat && event->preeditString().isEmpty();
        m_repeat.clear();
        if (repeat) {
            event->accept();
            return;
        }
    }
    m_preedit = event->preeditString();
    QLineEdit::inputMethodEvent(event);
}

void KeywordField::keyPressEvent(QKeyEvent *event)
{
    m_repeat.clear();
    QLineEdit::keyPressEvent(event);
}

void KeywordField::mousePressEvent(QMouseEvent *event)
{
    const QString pending = m_preedit;
    // Outside the unconverted text, the line edit has the input method
    // commit it where it stands.
    QLineEdit::mousePressEvent(event);
    if (!pending.isEmpty() && m_preedit.isEmpty())
        m_repeat = pending;
}

} // namespace tavik
