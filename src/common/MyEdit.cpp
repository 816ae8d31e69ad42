/*
 * Routes double-clicks on the attached edit's viewport through an event filter. The edit handles
 * the click itself first, then the whole text is selected and the edit takes mouse focus. Until
 * Attach succeeds, the text accessors do nothing or return an empty string.
 */
#include "MyEdit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>

namespace tavik {

void CMyEdit::Attach(QPlainTextEdit *edit)
{
    // A second Attach, or a null edit, is ignored, so the filter sits on one viewport only.
    if (m_edit || !edit)
        return;
    m_edit = edit;
    m_edit->viewport()->installEventFilter(this);
}

void CMyEdit::SetWindowText(const QString &text)
{
    // An unchanged text is not set again, which keeps the current selection and cursor.
    if (m_edit && m_edit->toPlainText() != text)
        m_edit->setPlainText(text);
}

QString CMyEdit::GetWindowText() const
{
    return m_edit ? m_edit->toPlainText() : QString();
}

bool CMyEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (m_edit && watched == m_edit->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        OnLButtonDblClk(event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CMyEdit::OnLButtonDblClk(QEvent *event)
{
    // The edit's own double-click first, then the whole text.
    QWidget *viewport = m_edit->viewport();
    // Without removing the filter, the resent event would come back to eventFilter and recurse;
    // the filter is installed again straight after.
    viewport->removeEventFilter(this);
    QCoreApplication::sendEvent(viewport, event);
    viewport->installEventFilter(this);
    m_edit->selectAll();
    m_edit->setFocus(Qt::MouseFocusReason);
}

} // namespace tavik
