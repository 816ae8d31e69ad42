#include "EditControl.h"

#include "Fonts.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QPainter>

namespace tavik {

namespace {

// The note's distance from the right end of the strip, as far as the text
// keeps from the left edge.
constexpr int kNoteIndent = 4;

} // namespace

EditControl::EditControl(QWidget *parent) : QPlainTextEdit(parent), m_noteFont(Fonts::Note())
{
    setViewportMargins(0, 0, 0, QFontMetrics(m_noteFont).height());
}

void EditControl::SetNote(const QString &note)
{
    if (note == m_note)
        return;
    m_note = note;
    update(NoteRect());
}

QRect EditControl::NoteRect() const
{
    const QRect text = viewport()->geometry();
    return {text.left(), text.bottom() + 1, text.width(), QFontMetrics(m_noteFont).height()};
}

QVariant EditControl::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return inputMethodQuery(query, QVariant());
}

QVariant EditControl::inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const
{
    // Off, so that the input method turns itself off in the box.
    if (query == Qt::ImEnabled && isReadOnly())
        return false;
    return QPlainTextEdit::inputMethodQuery(query, argument);
}

void EditControl::inputMethodEvent(QInputMethodEvent *event)
{
    // Some input methods commit to whatever has the focus, asked or not: on
    // a change of focus, what was left unconverted elsewhere.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    QPlainTextEdit::inputMethodEvent(event);
}

bool EditControl::event(QEvent *event)
{
    const bool done = QPlainTextEdit::event(event);
    // The strip is the control's own surface, which nothing else fills.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        const QRect strip = NoteRect();
        painter.fillRect(strip, palette().color(QPalette::Base));
        if (!m_note.isEmpty()) {
            painter.setFont(m_noteFont);
            painter.setPen(kNoteColor);
            painter.drawText(strip.adjusted(0, 0, -kNoteIndent, 0),
                             Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_note);
        }
    }
    return done;
}

} // namespace tavik
