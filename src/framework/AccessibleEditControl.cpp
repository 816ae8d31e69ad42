/*
 * Implements Qt's text interface over a QPlainTextEdit by building QTextCursor objects on its
 * document. Every offset a reader passes goes through Clamp, so reads and selections stay within 0
 * to characterCount(). Selection and caret calls read or replace the edit's own text cursor, so
 * there is at most one selection, index 0. Text is returned with paragraph separators turned into
 * '\n'. Character geometry is mapped from the viewport into global coordinates.
 */
#include "AccessibleEditControl.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>

namespace tavik {

AccessibleEditControl::AccessibleEditControl(QPlainTextEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{}

QPlainTextEdit *AccessibleEditControl::Edit() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

void *AccessibleEditControl::interface_cast(QAccessible::InterfaceType t)
{
    // Without this cast Qt cannot reach the text methods through the widget interface. Every other
    // interface type goes to the base.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessible::State AccessibleEditControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // The two flags are always set as opposites from the edit's read-only state.
    state.readOnly = Edit()->isReadOnly();
    state.editable = !Edit()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString AccessibleEditControl::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return Edit()->toPlainText();
    return QAccessibleWidget::text(t);
}

int AccessibleEditControl::Clamp(int offset) const
{
    // For example, with characterCount 10, an offset of 15 becomes 10 and -3 becomes 0.
    return std::clamp(offset, 0, characterCount());
}

QTextCursor AccessibleEditControl::Cursor(int start, int end) const
{
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(Clamp(start));
    // KeepAnchor leaves the anchor at start. A start past end gives a backward selection whose
    // text is the same span.
    cursor.setPosition(Clamp(end), QTextCursor::KeepAnchor);
    return cursor;
}

void AccessibleEditControl::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = Edit()->textCursor();
    // Any other index, or no selection, leaves both offsets at 0.
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AccessibleEditControl::selectionCount() const
{
    return Edit()->textCursor().hasSelection() ? 1 : 0;
}

void AccessibleEditControl::addSelection(int startOffset, int endOffset)
{
    // Adding replaces the one existing selection, since the edit holds only one.
    setSelection(0, startOffset, endOffset);
}

void AccessibleEditControl::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
}

void AccessibleEditControl::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        Edit()->setTextCursor(Cursor(startOffset, endOffset));
}

int AccessibleEditControl::cursorPosition() const
{
    return Edit()->textCursor().position();
}

void AccessibleEditControl::setCursorPosition(int position)
{
    Edit()->setTextCursor(Cursor(position, position));
}

QString AccessibleEditControl::text(int startOffset, int endOffset) const
{
    // The document's own line breaks are paragraph separators.
    return Cursor(startOffset, endOffset).selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

int AccessibleEditControl::characterCount() const
{
    // The document ends with one more position than the text has.
    return Edit()->document()->characterCount() - 1;
}

QRect AccessibleEditControl::characterRect(int offset) const
{
    const QRect caret = Edit()->cursorRect(Cursor(offset, offset));
    const QRect next = Edit()->cursorRect(Cursor(offset + 1, offset + 1));
    // The width is the distance to the next caret, at least 1. For example, a caret at x 40 with
    // the next at 48 gives width 8.
    QRect rect(caret.topLeft(), QSize(std::max(1, next.left() - caret.left()), caret.height()));
    if (next.top() != caret.top())
        rect.setWidth(Edit()->fontMetrics().averageCharWidth());
    return QRect(Edit()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int AccessibleEditControl::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = Edit()->viewport()->mapFromGlobal(point);
    // Points outside the visible viewport give -1.
    if (!Edit()->viewport()->rect().contains(local))
        return -1;
    return Edit()->cursorForPosition(local).position();
}

void AccessibleEditControl::scrollToSubstring(int startIndex, int endIndex)
{
    // Shows the text without moving the caret the teacher left.
    const QTextCursor saved = Edit()->textCursor();
    // The end is shown first and the start last, so when the range does not fit, the last call
    // leaves the start on screen.
    Edit()->setTextCursor(Cursor(endIndex, endIndex));
    Edit()->ensureCursorVisible();
    Edit()->setTextCursor(Cursor(startIndex, startIndex));
    Edit()->ensureCursorVisible();
    Edit()->setTextCursor(saved);
}

QString AccessibleEditControl::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One run: the boxes have one font and no formatting of their own.
    *startOffset = 0;
    *endOffset = characterCount();
    (void)offset;
    return QString();
}

} // namespace tavik
