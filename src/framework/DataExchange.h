// Data exchange between a dialog's members and its controls, in the
// direction that UpdateData asks for.
#pragma once

#include <QWidget>

namespace tavik {

class CDialog;

class CDataExchange
{
public:
    CDataExchange(CDialog *dialog, bool saveAndValidate)
        : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate)
    {}

    CDialog *m_pDlgWnd;
    bool m_bSaveAndValidate; // true: controls to members

    // The control of that identifier; an unknown one stops the program.
    QWidget *Item(int id) const;
    // Stops the program: control `id` is not of the kind named.
    [[noreturn]] void WrongKind(int id, const char *kind) const;
};

// The index of the checked radio in the group that starts at `firstId`, or
// -1; loading -1 unchecks every radio of the group.
void DDX_Radio(CDataExchange &dx, int firstId, int &value);
// A check box as 0 or 1.
void DDX_Check(CDataExchange &dx, int id, int &value);
// A combo box's selection index, -1 when nothing is selected.
void DDX_CBIndex(CDataExchange &dx, int id, int &value);

// Binds a member pointer to the control.
template <typename T> void DDX_Control(CDataExchange &dx, int id, T *&control)
{
    control = qobject_cast<T *>(dx.Item(id));
    if (!control)
        dx.WrongKind(id, T::staticMetaObject.className());
}

} // namespace tavik
