// The draft's editor: a plain-text editor that marks ranges of its text
// (the sentences that another student's draft shares) with a background.
//
// The marks are painted under the text before the editor draws it, so the
// text is drawn once; extra selections would draw every marked character a
// second time and lay the line out again for each cursor placed. Setting
// the same marks again repaints nothing, and a change repaints only the
// blocks whose marks changed.
#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

#include <vector>

namespace tavik {

class CDraftEdit : public QPlainTextEdit
{
    Q_OBJECT

public:
    struct Mark
    {
        int start = 0;
        int length = 0;
        bool operator==(const Mark &) const = default;
    };

    CDraftEdit(const QColor &colour, QWidget *parent);

    void SetMarks(std::vector<Mark> marks);
    const std::vector<Mark> &Marks() const { return m_marks; }
    // The text under each mark, in order.
    QStringList MarkedTexts() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void OnContentsChange(int position, int removed, int added);
    void UpdateBlocks(const Mark &mark);

    QColor m_colour;
    std::vector<Mark> m_marks;
};

} // namespace tavik
