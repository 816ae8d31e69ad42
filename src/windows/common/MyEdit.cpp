/*
 * Wraps a plain text edit that shows one catalogue remark or a plain text. It highlights keyword
 * hits. It also keeps a corner note and an accessible description of the length, whether the
 * remark was copied whole and how many drafts hold it. Attach hooks the edit and its viewport
 * through an event filter. SetDrafts supplies the callback behind an add-to-draft action, which is
 * made once both are present, in either order. Copying the whole text by key or menu marks the
 * remark used, and a double-click selects all.
 */
#include "MyEdit.h"

#include "core/RemarkNote.h"
#include "core/UsedRemarks.h"
#include "core/drafts/ClassDrafts.h"
#include "framework/EditControl.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>

namespace tavik {

namespace {

QString ToQString(std::u16string_view text)
{
    return QStringView(text).toString();
}

std::u16string_view View(const QString &text)
{
    const QStringView view(text);
    // The view points into the string's storage and is valid only while that string lives
    // unchanged.
    return {view.utf16(), static_cast<std::size_t>(view.size())};
}

} // namespace

void CMyEdit::Attach(QPlainTextEdit *edit)
{
    // Only the first edit is attached; a later call or a null edit does nothing.
    if (m_edit || !edit)
        return;
    m_edit = edit;
    // Null when the edit is not an EditControl; no corner note is then set.
    m_control = qobject_cast<EditControl *>(edit);
    m_edit->installEventFilter(this);
    m_edit->viewport()->installEventFilter(this);
    CreateAddAction();
}

void CMyEdit::SetDrafts(const ClassDrafts *drafts, AddToDraft add)
{
    m_drafts = drafts;
    m_addToDraft = std::move(add);
    CreateAddAction();
}

void CMyEdit::CreateAddAction()
{
    // Needs both the edit and the callback, whichever arrives last, and never makes a second
    // action.
    if (!m_edit || !m_addToDraft || m_addAction)
        return;
    m_addAction = new QAction(QStringLiteral("下書きに加える"), m_edit);
    m_addAction->setObjectName(QStringLiteral("addToDraft"));
    m_addAction->setShortcut(kAddToDraftKey);
    // The shortcut fires only while this edit has the focus.
    m_addAction->setShortcutContext(Qt::WidgetShortcut);
    m_addAction->setShortcutVisibleInContextMenu(true);
    // Disabled while no remark is shown; UpdateNote keeps this in step.
    m_addAction->setEnabled(m_remark != nullptr);
    m_edit->addAction(m_addAction);
    connect(m_addAction, &QAction::triggered, this, &CMyEdit::OnAddToDraft);
}

void CMyEdit::OnAddToDraft()
{
    if (m_remark && m_addToDraft)
        m_addToDraft(*m_remark);
}

void CMyEdit::RefreshNote()
{
    if (m_remark)
        UpdateNote(ToQString(m_remark->text));
}

void CMyEdit::ShowRemark(const CatalogueEntry *remark, const KeywordFilter::Words &words,
                         bool afresh)
{
    // Only the pointer is kept, so the entry must outlive its showing here.
    m_remark = remark;
    const QString text = remark ? ToQString(remark->text) : QString();
    SetText(text, afresh);
    Highlight(text, words);
    UpdateNote(text);
}

void CMyEdit::SetWindowText(const QString &text)
{
    // Plain text has no remark: it is never marked used, is counted in no draft and cannot be
    // added.
    m_remark = nullptr;
    SetText(text, false);
    Highlight(text, {});
    UpdateNote(text);
}

void CMyEdit::SetText(const QString &text, bool afresh)
{
    if (!m_edit)
        return;
    // An unchanged text is not set again, which would reset the cursor; only afresh moves it back
    // to the start.
    if (m_edit->toPlainText() != text)
        m_edit->setPlainText(text);
    else if (afresh)
        m_edit->moveCursor(QTextCursor::Start);
}

void CMyEdit::Highlight(const QString &text, const KeywordFilter::Words &words)
{
    // With no words and no earlier highlight there is nothing to clear.
    if (!m_edit || (words.empty() && !m_highlighted))
        return;
    QList<QTextEdit::ExtraSelection> selections;
    for (const KeywordFilter::Range &range : KeywordFilter::Occurrences(View(text), words)) {
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(m_edit->document());
        selection.cursor.setPosition(static_cast<int>(range.start));
        // Anchored at the start and extended by the length: a range at 3 of length 2 covers
        // positions 3 to 5.
        selection.cursor.setPosition(static_cast<int>(range.start + range.length),
                                     QTextCursor::KeepAnchor);
        selection.format.setBackground(kHighlightColor);
        selections << selection;
    }
    m_edit->setExtraSelections(selections);
    // Remembered so that the next call without words clears these selections.
    m_highlighted = !selections.isEmpty();
}

void CMyEdit::UpdateNote(const QString &text)
{
    if (!m_edit)
        return;
    QString note;
    QString description;
    // Empty text gives an empty note and description.
    if (!text.isEmpty()) {
        const int length = RemarkNote::Length(View(text));
        // Plain text passes false and 0 here, so its note shows the length alone.
        const bool used = m_used && m_remark && m_used->IsUsed(*m_remark);
        const int drafts = m_drafts && m_remark ? m_drafts->DraftsHolding(m_remark->text) : 0;
        note = ToQString(RemarkNote::CornerText(length, used, drafts));
        description = ToQString(RemarkNote::Description(length, used, drafts));
    }
    if (m_addAction)
        m_addAction->setEnabled(m_remark != nullptr);
    if (m_control)
        m_control->SetNote(note);
    // Set only when it differs, so an unchanged box raises no description change.
    if (m_edit->accessibleDescription() != description)
        m_edit->setAccessibleDescription(description);
}

bool CMyEdit::IsAllSelected() const
{
    const QTextCursor cursor = m_edit->textCursor();
    // The document ends with one more position than the text has.
    return cursor.hasSelection() && cursor.selectionStart() == 0 &&
           cursor.selectionEnd() == m_edit->document()->characterCount() - 1;
}

void CMyEdit::OnCopy()
{
    // Only a whole-text copy of a shown remark marks it; a partial selection leaves it unmarked.
    if (!m_used || !m_remark || !IsAllSelected())
        return;
    m_used->Mark(*m_remark);
    // Refreshed at once so the note shows the remark used.
    UpdateNote(m_edit->toPlainText());
}

bool CMyEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_edit)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        if (watched == m_edit->viewport()) {
            OnLButtonDblClk(event);
            // Consumed here, since OnLButtonDblClk passes it to the viewport itself.
            return true;
        }
        break;
    case QEvent::KeyPress:
        // The edit copies the selection as it stands; marking first sees the same.
        if (watched == m_edit && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy))
            OnCopy();
        // Not consumed, so the edit still copies.
        break;
    case QEvent::ContextMenu:
        OnContextMenu(static_cast<QContextMenuEvent *>(event));
        // Consumed, so the edit's own menu never opens beside this one.
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CMyEdit::OnLButtonDblClk(QEvent *event)
{
    // The edit's own double-click first, then the whole text.
    QWidget *viewport = m_edit->viewport();
    // The filter is lifted for the send, or the event would come back here and recurse without
    // end.
    viewport->removeEventFilter(this);
    QCoreApplication::sendEvent(viewport, event);
    viewport->installEventFilter(this);
    // Replaces the word the default double-click selected with the whole text.
    m_edit->selectAll();
    m_edit->setFocus(Qt::MouseFocusReason);
}

void CMyEdit::OnContextMenu(const QContextMenuEvent *event)
{
    // The edit's own menu, with its copy command also marking the remark.
    QMenu *menu = m_edit->createStandardContextMenu();
    for (QAction *action : menu->actions()) {
        // Qt names its standard copy action "edit-copy".
        if (action->objectName() == QLatin1String("edit-copy"))
            connect(action, &QAction::triggered, this, &CMyEdit::OnCopy);
    }
    if (m_addAction) {
        menu->addSeparator();
        menu->addAction(m_addAction);
    }
    // The popup does not block, so the menu is freed when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

} // namespace tavik
