// The multi-line, read-only edit of the templates. Under its text, inside
// the frame, it keeps a strip in which a short note is drawn small and grey
// at the right. The note is no part of the text: selecting and copying the
// text never reach it.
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

    explicit EditControl(QWidget *parent);

    // An empty note draws nothing; the strip stays.
    void SetNote(const QString &note);
    QString Note() const { return m_note; }
    // The strip under the text, in this control's coordinates.
    QRect NoteRect() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    // The two-argument query that input methods may call by name.
    Q_INVOKABLE QVariant inputMethodQuery(Qt::InputMethodQuery query, QVariant argument) const;

protected:
    bool event(QEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    QString m_note;
    QFont m_noteFont;
};

} // namespace tavik
