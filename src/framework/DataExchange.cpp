/*
 * Moves values between a dialog's members and its controls in the direction the CDataExchange was
 * made for. Each DDX function reads the controls when saving and writes them otherwise. Unknown
 * identifiers or groups stop the program through the dialog's lookups.
 */
#include "DataExchange.h"

#include "Dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>

namespace tavik {

QWidget *CDataExchange::Item(int id) const
{
    return m_pDlgWnd->GetDlgItem(id);
}

void CDataExchange::WrongKind(int id, const char *kind) const
{
    qFatal("Control %d of dialog %d is no %s", id, m_pDlgWnd->Template().id, kind);
}

void DDX_Radio(CDataExchange &dx, int firstId, int &value)
{
    const std::vector<QAbstractButton *> radios = dx.m_pDlgWnd->RadioGroup(firstId);
    if (dx.m_bSaveAndValidate) {
        // Stays -1 when no radio is checked, for example after -1 was loaded.
        value = -1;
        for (std::size_t i = 0; i < radios.size(); ++i) {
            if (radios[i]->isChecked()) {
                value = static_cast<int>(i);
                break;
            }
        }
        return;
    }
    // An exclusive group refuses to uncheck its checked button.
    QButtonGroup *group = dx.m_pDlgWnd->ButtonGroup(firstId);
    // With exclusivity off, a value of -1 or beyond the group's size leaves every radio unchecked.
    // Exclusivity is back on before the user can click again.
    group->setExclusive(false);
    for (std::size_t i = 0; i < radios.size(); ++i)
        radios[i]->setChecked(static_cast<int>(i) == value);
    group->setExclusive(true);
}

void DDX_Check(CDataExchange &dx, int id, int &value)
{
    auto *box = dx.m_pDlgWnd->Item<QAbstractButton>(id);
    if (dx.m_bSaveAndValidate)
        value = box->isChecked() ? 1 : 0;
    else
        box->setChecked(value != 0);
}

void DDX_CBIndex(CDataExchange &dx, int id, int &value)
{
    auto *combo = dx.m_pDlgWnd->Item<QComboBox>(id);
    if (dx.m_bSaveAndValidate)
        value = combo->currentIndex();
    else
        combo->setCurrentIndex(value);
}

} // namespace tavik
