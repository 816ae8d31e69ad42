/*
 * Paints a background behind ranges of the editor's text, below the text that QPlainTextEdit then
 * draws. SetMarks replaces the ranges and repaints only the blocks of marks that left or arrived.
 * OnContentsChange shifts and stretches the stored ranges as the text is edited, so they keep
 * pointing at roughly the same text until the next SetMarks.
 */
#include "DraftEdit.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

namespace tavik {

CDraftEdit::CDraftEdit(const QColor &colour, QWidget *parent)
    : QPlainTextEdit(parent), m_colour(colour)
{
    // Positions, removed and added counts are document positions, the same units the marks use.
    connect(document(), &QTextDocument::contentsChange, this, &CDraftEdit::OnContentsChange);
}

void CDraftEdit::SetMarks(std::vector<Mark> marks)
{
    // An equal list repaints nothing and keeps the stored vector.
    if (marks == m_marks)
        return;
    // Repaint what changed: a mark that went, and a mark that came.
    for (const Mark &mark : m_marks) {
        // A mark present in both lists is skipped. Only vanished marks (old places) and new marks
        // are repainted.
        if (std::find(marks.begin(), marks.end(), mark) == marks.end())
            UpdateBlocks(mark);
    }
    for (const Mark &mark : marks) {
        if (std::find(m_marks.begin(), m_marks.end(), mark) == m_marks.end())
            UpdateBlocks(mark);
    }
    m_marks = std::move(marks);
}

QStringList CDraftEdit::MarkedTexts() const
{
    const QString text = toPlainText();
    QStringList texts;
    for (const Mark &mark : m_marks)
        texts << text.mid(mark.start, mark.length);
    return texts;
}

void CDraftEdit::OnContentsChange(int position, int removed, int added)
{
    // The marks follow the text until the next SetMarks; a mark the edit
    // touches grows to cover it, so that its old place is repainted.
    const int edited = position + removed;
    for (Mark &mark : m_marks) {
        const int end = mark.start + mark.length;
        // A mark starting at or after the edited range shifts. With start 10 and length 5,
        // inserting 3 at position 2 moves it to 13.
        if (mark.start >= edited) {
            mark.start += added - removed;
        } else if (end > position) {
            mark.start = std::min(mark.start, position);
            mark.length = std::max(end, edited) + added - removed - mark.start;
        }
    }
}

void CDraftEdit::UpdateBlocks(const Mark &mark)
{
    const QPointF offset = contentOffset();
    for (QTextBlock block = document()->findBlock(mark.start);
         block.isValid() && block.position() <= mark.start + mark.length; block = block.next()) {
        if (block.isVisible())
            viewport()->update(blockBoundingGeometry(block).translated(offset).toAlignedRect());
    }
}

void CDraftEdit::paintEvent(QPaintEvent *event)
{
    if (!m_marks.empty()) {
        QPainter painter(viewport());
        const QPointF offset = contentOffset();
        const QRect area = event->rect();
        for (const Mark &mark : m_marks) {
            const int end = mark.start + mark.length;
            for (QTextBlock block = document()->findBlock(mark.start);
                 block.isValid() && block.position() < end; block = block.next()) {
                const QRectF bounds = blockBoundingGeometry(block).translated(offset);
                // Blocks run downward, so once one starts below the area, the rest of this mark
                // cannot be in it.
                if (bounds.top() > area.bottom())
                    break;
                const QTextLayout *layout = block.layout();
                if (!block.isVisible() || bounds.bottom() < area.top() || !layout)
                    continue;
                const QPointF origin = bounds.topLeft() + layout->position();
                for (int i = 0; i < layout->lineCount(); ++i) {
                    const QTextLine line = layout->lineAt(i);
                    // Block-relative bounds of the mark, clipped to this line; an empty result
                    // means the mark misses the line.
                    const int from = std::max(mark.start - block.position(), line.textStart());
                    const int to =
                        std::min(end - block.position(), line.textStart() + line.textLength());
                    if (from >= to)
                        continue;
                    const qreal left = line.cursorToX(from);
                    const qreal right = line.cursorToX(to);
                    // Uses min and abs so the rectangle stays valid when the right position lies
                    // left of the left one.
                    painter.fillRect(QRectF(std::min(left, right), line.y(), std::abs(right - left),
                                            line.height())
                                         .translated(origin),
                                     m_colour);
                }
            }
        }
    }
    // Drawn last, so the text lies over the filled marks.
    QPlainTextEdit::paintEvent(event);
}

} // namespace tavik
