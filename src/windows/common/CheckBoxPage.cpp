/*
 * Holds the catalogue and match list shared by the check-box pages. It draws controls in the panel
 * colour. It also applies the item font and enabled or checked states to runs of consecutive
 * control ids.
 */
#include "CheckBoxPage.h"

#include "framework/Fonts.h"

#include <QAbstractButton>

namespace tavik {

CCheckBoxPage::CCheckBoxPage(const DialogTemplate &dialogTemplate, QColor panelColor,
                             Catalogue catalogue)
    : CPageDialog(dialogTemplate, panelColor), m_catalogue(catalogue)
{}

CCheckBoxPage::~CCheckBoxPage() = default;

CtlColor CCheckBoxPage::OnCtlColor(QWidget *control)
{
    return SentenceAreaColor(control, {QColor(), m_brushPanel, m_brushPanel});
}

void CCheckBoxPage::InitItemFont(int firstId, int lastId)
{
    m_fontItem = Fonts::Dialog();
    // Ids run from firstId to lastId inclusive, and every one must name a control, as its widget
    // is used directly.
    for (int id = firstId; id <= lastId; ++id)
        GetDlgItem(id)->setFont(m_fontItem);
}

void CCheckBoxPage::EnableBoxes(int firstId, std::span<const bool> enabled)
{
    for (std::size_t i = 0; i < enabled.size(); ++i)
        GetDlgItem(firstId + static_cast<int>(i))->setEnabled(enabled[i]);
}

void CCheckBoxPage::EnableBoxes(int firstId, int count, bool enable)
{
    // Boxes firstId to firstId + count - 1 all take the same state; a count of 0 or less changes
    // none.
    for (int i = 0; i < count; ++i)
        GetDlgItem(firstId + i)->setEnabled(enable);
}

void CCheckBoxPage::UncheckBoxes(int firstId, int count)
{
    for (int i = 0; i < count; ++i)
        Item<QAbstractButton>(firstId + i)->setChecked(false);
}

void CCheckBoxPage::ListWordsAlone()
{
    // When the list is filled at all, it gets the whole catalogue in its order, through the
    // callback.
    KeywordFilter::WordsAlone(m_matchList, Keywords(),
                              [this](MatchList &list) { list.AppendAll(m_catalogue); });
}

} // namespace tavik
