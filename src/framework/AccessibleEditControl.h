// What assistive technology hears of the multi-line edit of the templates:
// read-only text named by the dialog, described by its note, whose lines are
// the text's own lines rather than the wrapped ones on screen. A remark is
// one line, so a screen reader that reads the line at the caret reads the
// whole remark, not its first wrapped line cut mid-word. Offsets outside the
// text (a reader's offset into the text before a change) are clamped.
#pragma once

#include <QAccessibleWidget>

class QPlainTextEdit;
class QTextCursor;

namespace tavik {

class AccessibleEditControl : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AccessibleEditControl(QPlainTextEdit *edit);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QPlainTextEdit *Edit() const;
    // `offset` moved into the text, 0 to its length.
    int Clamp(int offset) const;
    // A cursor over the text from `start` to `end`, both clamped.
    QTextCursor Cursor(int start, int end) const;
};

} // namespace tavik
