#include "EditControl.h"

#include "Fonts.h"

#include <QEvent>
#include <QInputMethodEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace tavik {

namespace {

// The note's distance from the right end of its place, as far as the text
// keeps from the left edge; also the least gap between text and note.
constexpr int kNoteIndent = 4;
// The smallest type that the note shrinks to in the scroll bar's column.
constexpr int kSmallestNotePixels = 8;

// The pieces of a note written downwards: a run of digits stands upright
// side by side in one place, as numbers do in vertical Japanese.
QStringList DownwardCells(const QString &note)
{
    QStringList cells;
    for (const QChar c : note) {
        if (c.isDigit() && !cells.isEmpty() && cells.last().back().isDigit())
            cells.last() += c;
        else
            cells << QString(c);
    }
    return cells;
}

} // namespace

EditControl::EditControl(QWidget *parent) : QPlainTextEdit(parent), m_noteFont(Fonts::Note())
{
    connect(this, &QPlainTextEdit::textChanged, this, &EditControl::PlaceNote);
}

void EditControl::SetNote(const QString &note)
{
    if (note == m_note)
        return;
    RepaintNote();
    m_note = note;
    PlaceNote();
    RepaintNote();
}

void EditControl::RepaintNote()
{
    if (m_place == NotePlace::Beside)
        viewport()->update(NoteRect().translated(-viewport()->pos()));
    else
        update(NoteRect());
}

QSize EditControl::NoteSize() const
{
    const QFontMetrics metrics(m_noteFont);
    return {metrics.horizontalAdvance(m_note), metrics.height()};
}

QRect EditControl::BesideRect() const
{
    const QRect text = viewport()->geometry();
    const QSize size = NoteSize();
    return {text.right() + 1 - kNoteIndent - size.width(), text.bottom() + 1 - size.height(),
            size.width(), size.height()};
}

QRect EditControl::ColumnRect() const
{
    const QRect text = viewport()->geometry();
    return {text.right() + 1, text.top(), verticalScrollBar()->sizeHint().width(), text.height()};
}

QRect EditControl::NoteRect() const
{
    switch (m_place) {
    case NotePlace::Beside:
        return BesideRect();
    case NotePlace::Column:
        return ColumnRect();
    case NotePlace::Strip:
        break;
    }
    const QRect text = viewport()->geometry();
    return {text.left(), text.bottom() + 1, text.width(), QFontMetrics(m_noteFont).height()};
}

QList<QRect> EditControl::LineRects() const
{
    QList<QRect> lines;
    // The text starts one margin down; a block's lines start at its top.
    const QPoint viewportAt = viewport()->geometry().topLeft();
    qreal top = document()->documentMargin();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        // Lays the block out if it is not yet.
        const qreal height = blockBoundingRect(block).height();
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect().translated(0, top);
            lines << line.toAlignedRect().translated(viewportAt);
        }
        top += height;
    }
    return lines;
}

void EditControl::PlaceNote()
{
    // Moving the note resizes the viewport, which reports here again.
    if (m_placing)
        return;
    if (m_note.isEmpty()) {
        SetPlace(NotePlace::Beside);
        return;
    }
    // The viewport is as wide in every place, so the lines fall the same.
    const QRect text = viewport()->geometry();
    const int height = contentsRect().height();
    const QList<QRect> lines = LineRects();
    const bool fits = lines.isEmpty() || lines.last().bottom() < text.top() + height;
    const QRect beside = BesideRect()
                             .translated(0, text.top() + height - 1 - text.bottom())
                             .adjusted(-kNoteIndent, 0, 0, 0);
    const bool free = std::none_of(lines.begin(), lines.end(), [&beside](const QRect &line) {
        return line.intersects(beside);
    });
    SetPlace(fits && free ? NotePlace::Beside : fits ? NotePlace::Column : NotePlace::Strip);
}

void EditControl::SetPlace(NotePlace place)
{
    if (place == m_place)
        return;
    m_place = place;
    m_placing = true;
    const int bar = verticalScrollBar()->sizeHint().width();
    setViewportMargins(0, 0, place == NotePlace::Column ? bar : 0,
                       place == NotePlace::Strip ? QFontMetrics(m_noteFont).height() : 0);
    setVerticalScrollBarPolicy(place == NotePlace::Column ? Qt::ScrollBarAlwaysOff
                                                          : Qt::ScrollBarAlwaysOn);
    m_placing = false;
    update();
}

void EditControl::DrawDownwards(QPainter &painter, const QRect &column) const
{
    const QStringList cells = DownwardCells(m_note);
    QFont font = m_noteFont;
    int step = font.pixelSize() + 1;
    while (step * cells.size() > column.height() - 2 * kNoteIndent &&
           font.pixelSize() > kSmallestNotePixels) {
        font.setPixelSize(font.pixelSize() - 1);
        step = font.pixelSize() + 1;
    }
    painter.setFont(font);
    const QFontMetrics metrics(font);
    // From the bottom up, beside the last line.
    int y = column.bottom() + 1 - kNoteIndent - step * static_cast<int>(cells.size());
    for (const QString &cell : cells) {
        const QRect place(column.left(), y, column.width(), step);
        painter.save();
        painter.translate(place.center());
        // The long vowel mark turns with the line; digits squeeze to fit.
        if (cell == QStringLiteral("ー"))
            painter.rotate(90);
        const int width = metrics.horizontalAdvance(cell);
        if (width > column.width() - 2)
            painter.scale(double(column.width() - 2) / width, 1.0);
        painter.drawText(QRect(-column.width(), -step / 2, 2 * column.width(), step),
                         Qt::AlignCenter | Qt::TextSingleLine, cell);
        painter.restore();
        y += step;
    }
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

void EditControl::paintEvent(QPaintEvent *event)
{
    QPlainTextEdit::paintEvent(event);
    if (m_place != NotePlace::Beside || m_note.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setFont(m_noteFont);
    painter.setPen(kNoteColor);
    painter.drawText(BesideRect().translated(-viewport()->pos()),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_note);
}

void EditControl::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    PlaceNote();
}

bool EditControl::event(QEvent *event)
{
    const bool done = QPlainTextEdit::event(event);
    if (event->type() == QEvent::FontChange)
        PlaceNote();
    // The strip and the column are the control's own surface, which nothing
    // else fills; beside the text the note is drawn over the viewport.
    if (event->type() == QEvent::Paint && m_place != NotePlace::Beside) {
        QPainter painter(this);
        const QRect place = NoteRect();
        painter.fillRect(place, palette().color(QPalette::Base));
        if (!m_note.isEmpty()) {
            painter.setPen(kNoteColor);
            if (m_place == NotePlace::Column) {
                DrawDownwards(painter, place);
            } else {
                painter.setFont(m_noteFont);
                painter.drawText(place.adjusted(0, 0, -kNoteIndent, 0),
                                 Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, m_note);
            }
        }
    }
    return done;
}

} // namespace tavik
