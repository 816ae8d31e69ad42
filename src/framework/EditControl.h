// The multi-line, read-only edit of the templates. It draws a short note,
// small and grey, where it hides none of the text: at the bottom right
// beside the text when the last line leaves room; else, when the text needs
// no scrolling, written downwards in the column of the scroll bar, which
// has nothing to do then; else in a strip under the text, as the text must
// be scrolled anyway. The note is no part of the text: selecting and
// copying the text never reach it.
//
// Read-only means read-only to input methods too: Qt's read-only text edit
// still says it takes their text and inserts what they commit, so a remark
// could be changed by typing Japanese into it.
#pragma once

#include <QColor>
#include <QFont>
#include <QPlainTextEdit>

namespace tavik {

class EditControl : public QPlainTextEdit
{
    Q_OBJECT

public:
    static inline const QColor kNoteColor{128, 128, 128};

    enum class NotePlace
    {
        Beside,
        Column,
        Strip,
    };

    explicit EditControl(QWidget *parent);

    // An empty note draws nothing.
    void SetNote(const QString &note);
    QString Note() const { return m_note; }
    NotePlace Place() const { return m_place; }
    // Where the note is drawn, in this control's coordinates.
    QRect NoteRect() const;
    // The lines of the text at the top of the document, in this control's
    // coordinates.
    QList<QRect> LineRects() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // The two-argument query that input methods may call by name.
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

protected:
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // Chooses the note's place for the text, the note and the size.
    void PlaceNote();
    void SetPlace(NotePlace place);
    void RepaintNote();
    // The note's size drawn across, and its rectangle beside the text.
    QSize NoteSize() const;
    QRect BesideRect() const;
    QRect ColumnRect() const;
    void DrawDownwards(QPainter &painter, const QRect &column) const;

    QString m_note;
    QFont m_noteFont;
    NotePlace m_place = NotePlace::Beside;
    bool m_placing = false;
};

} // namespace tavik
