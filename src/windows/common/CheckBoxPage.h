// What the overall and record pages share: a flag catalogue, the match list
// rebuilt from it on every click and shown from its first entry, a column
// of selection controls in the item font, and check boxes enabled by what
// can still narrow the list.
#pragma once

#include "PageDialog.h"
#include "core/Catalogue.h"
#include "core/MatchList.h"

#include <QFont>

#include <span>

namespace tavik {

class CCheckBoxPage : public CPageDialog
{
    Q_OBJECT

public:
    CCheckBoxPage(const DialogTemplate &dialogTemplate, QColor panelColor, Catalogue catalogue);
    ~CCheckBoxPage() override;

    // Every control that asks is drawn as a static one: the panel colour.
    CtlColor OnCtlColor(QWidget *control) override;

protected:
    // Sets the item font on controls firstId to lastId; from OnInitDialog.
    void InitItemFont(int firstId, int lastId);
    // Box firstId + i takes enabled[i].
    void EnableBoxes(int firstId, std::span<const bool> enabled);
    void EnableBoxes(int firstId, int count, bool enable);
    // Setting the state raises no click.
    void UncheckBoxes(int firstId, int count);
    // With nothing selected: every remark when there are words, which the
    // rebuild's last step narrows to those with the words; none without.
    void ListWordsAlone();

    QFont m_fontItem;
    // The page's catalogue; the order of every match list.
    Catalogue m_catalogue;
    // Texts, flag codes and count of the current matches.
    MatchList m_matchList;
};

} // namespace tavik
