/*
 * Keeps the input method's unconverted text from landing twice. Each input method event records
 * the preedit. A click or a clear settles that text itself. One matching commit that follows is
 * then swallowed.
 */
#include "KeywordField.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>

namespace tavik {

KeywordField::KeywordField(QWidget *parent) : QLineEdit(parent) {}

void KeywordField::ClearWords()
{
    // Dropped, not committed, so the clear leaves nothing behind.
    SettleUnconverted(false);
    clear();
}

void KeywordField::SettleUnconverted(bool keep)
{
    const QString pending = m_preedit;
    if (pending.isEmpty())
        return;
    // An event with no preedit replaces the shown preedit, carrying the pending text as a commit
    // only when kept.
    QInputMethodEvent settled;
    if (keep)
        settled.setCommitString(pending);
    QLineEdit::inputMethodEvent(&settled);
    m_preedit.clear();
    // Armed before the reset: an input method may commit during it.
    m_repeat = pending;
    QGuiApplication::inputMethod()->reset();
}

void KeywordField::inputMethodEvent(QInputMethodEvent *event)
{
    // Only events carrying text end the wait; an empty update leaves it armed.
    const bool sends = !event->commitString().isEmpty() || !event->preeditString().isEmpty();
    if (!m_repeat.isEmpty() && sends) {
        // Only a bare commit of exactly the settled text counts as the repeat.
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
    // Typing ends the wait, so a later commit of the same text is kept.
    m_repeat.clear();
    QLineEdit::keyPressEvent(event);
}

void KeywordField::mousePressEvent(QMouseEvent *event)
{
    // Where it stands, as the line edit would commit it, but once.
    SettleUnconverted(true);
    QLineEdit::mousePressEvent(event);
}

} // namespace tavik
