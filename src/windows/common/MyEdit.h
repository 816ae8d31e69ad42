// A sentence box: a read-only multi-line edit in which a double-click
// selects the whole text, so that one Ctrl+C copies the sentence. Japanese
// has no spaces between words, so the edit's own double-click would select
// an arbitrary run of characters.
//
// The box also shows, under its text, the length of its remark and whether
// the remark was copied whole during this run; it tells assistive
// technology the same as its description. The words of the keyword field
// are highlighted where they occur, without touching the text.
//
// Its menu and a shortcut hand the remark to the class's drafts; the note
// then also says in how many students' drafts the remark stands.
#pragma once

#include "core/Catalogue.h"
#include "core/KeywordFilter.h"

#include <QColor>
#include <QKeySequence>
#include <QObject>

#include <functional>

class QAction;
class QContextMenuEvent;
class QPlainTextEdit;

namespace tavik {

class ClassDrafts;
class EditControl;
class UsedRemarks;

class CMyEdit : public QObject
{
    Q_OBJECT

public:
    static inline const QColor kHighlightColor{255, 238, 150};
    // Not Enter: the pages swallow it before any shortcut could see it.
    static inline const QKeySequence kAddToDraftKey{Qt::CTRL | Qt::Key_D};

    using AddToDraft = std::function<void(const CatalogueEntry &)>;

    CMyEdit() = default;
    // Attaches to an edit control; a box is attached once.
    void Attach(QPlainTextEdit *edit);
    QPlainTextEdit *Edit() const { return m_edit; }

    // Where a remark copied whole is marked, and asked whether the remark
    // shown was; without a set nothing is marked.
    void SetUsedRemarks(UsedRemarks *used) { m_used = used; }
    // The drafts that the note counts, and where "下書きに加える" sends the
    // remark shown.
    void SetDrafts(const ClassDrafts *drafts, AddToDraft add);
    // The drafts changed: the note counts them again.
    void RefreshNote();

    // Shows a remark of a catalogue (nullptr: an empty box) with every
    // occurrence of the words highlighted. With `afresh`, a box whose text
    // stays the same starts again at its top with nothing selected, as a
    // box given a new text does.
    void ShowRemark(const CatalogueEntry *remark, const KeywordFilter::Words &words,
                    bool afresh = false);
    void SetWindowText(const QString &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void OnLButtonDblClk(QEvent *event);
    void OnContextMenu(const QContextMenuEvent *event);
    // After a copy: a remark copied whole is used from now on.
    void OnCopy();
    bool IsAllSelected() const;
    void SetText(const QString &text, bool afresh);
    // `text` is the box's text.
    void Highlight(const QString &text, const KeywordFilter::Words &words);
    void UpdateNote(const QString &text);
    void CreateAddAction();
    void OnAddToDraft();

    QPlainTextEdit *m_edit = nullptr;
    EditControl *m_control = nullptr;
    UsedRemarks *m_used = nullptr;
    const ClassDrafts *m_drafts = nullptr;
    AddToDraft m_addToDraft;
    QAction *m_addAction = nullptr;
    const CatalogueEntry *m_remark = nullptr;
    bool m_highlighted = false;
};

} // namespace tavik
