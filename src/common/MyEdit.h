// A sentence box: a read-only multi-line edit in which a double-click
// selects the whole text, so that one Ctrl+C copies the sentence. Japanese
// has no spaces between words, so the edit's own double-click would select
// an arbitrary run of characters.
#pragma once

#include <QObject>

class QPlainTextEdit;

namespace tavik {

class CMyEdit : public QObject
{
    Q_OBJECT

public:
    CMyEdit() = default;
    // Attaches to an edit control; a box is attached once.
    void Attach(QPlainTextEdit *edit);
    QPlainTextEdit *Edit() const { return m_edit; }

    void SetWindowText(const QString &text);
    QString GetWindowText() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnLButtonDblClk(QEvent *event);

    QPlainTextEdit *m_edit = nullptr;
};

} // namespace tavik
