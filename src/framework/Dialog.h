// The base of every window of the program: a widget built from a dialog
// template. Each control is a direct child whose objectName is its decimal
// identifier; the dialog's own objectName is its template number.
//
// Data flow: a control's click, selection change or scroll action reaches the
// dialog's handler synchronously (OnCommand, OnVScroll). Handlers first copy
// the controls into members with UpdateData(true) and work from the members.
// Keys pass through PreTranslateMessage of the dialog and of each dialog
// around it, innermost first, before the control sees them. The wheel
// belongs to the dialogs: a control passes it on to its dialog (only a combo
// box with the keyboard focus turns its choice), and a dialog that leaves it
// unused passes it on to its parent.
#pragma once

#include "CtlColor.h"
#include "DialogTemplate.h"

#include <QWidget>

#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QEventLoop;
class QButtonGroup;
class QKeyEvent;
class QPainter;

namespace tavik {

class CDataExchange;

class CDialog : public QWidget
{
    Q_OBJECT

public:
    // Notification codes that reach OnCommand.
    static constexpr int BN_CLICKED = 0;
    static constexpr int STN_CLICKED = 0;
    static constexpr int CBN_SELCHANGE = 1;
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;
    static constexpr int TCN_SELCHANGE = -551;
    // Scroll codes that reach OnVScroll.
    static constexpr int SB_LINEUP = 0;
    static constexpr int SB_LINEDOWN = 1;
    static constexpr int SB_PAGEUP = 2;
    static constexpr int SB_PAGEDOWN = 3;
    static constexpr int SB_THUMBPOSITION = 4;
    static constexpr int SB_THUMBTRACK = 5;
    static constexpr int SB_TOP = 6;
    static constexpr int SB_BOTTOM = 7;

    explicit CDialog(const DialogTemplate &dialogTemplate);
    ~CDialog() override;

    // Creates the controls as children of this widget, placed in `parent`
    // (nullptr for a top-level window), then runs OnInitDialog. A child
    // dialog is created hidden.
    bool Create(QWidget *parent);
    // Whether Create has made the controls.
    bool IsCreated() const { return m_created; }
    // Shows the dialog as a window and returns when EndDialog is called.
    int DoModal();
    void EndDialog(int result);

    // The control of that identifier; an unknown one stops the program.
    QWidget *GetDlgItem(int id) const;
    // The control of that identifier. An unknown identifier, or a control of
    // another kind, is a programming error and stops the program with its
    // number: in every build, where an assertion would vanish from release.
    template <typename T> T *Item(int id) const
    {
        T *item = qobject_cast<T *>(GetDlgItem(id));
        if (!item)
            qFatal("Control %d of dialog %d is no %s", id, m_template.id,
                   T::staticMetaObject.className());
        return item;
    }
    const DialogTemplate &Template() const { return m_template; }

    // true: controls to members; false: members to controls.
    bool UpdateData(bool saveAndValidate = true);

    // Runs the handler of a command as if the control had reported it.
    void SendCommand(int id, int code = 0);

    // The radios of the group that starts at `firstId`, in template order;
    // no group there stops the program.
    std::vector<QAbstractButton *> RadioGroup(int firstId) const;
    QButtonGroup *ButtonGroup(int firstId) const;

    // Gives the radio group at `firstId` the caption of label `labelId` as
    // its name for assistive technology, which hears the radios as one
    // named group (a label beside radios names no single one of them).
    void NameRadioGroup(int firstId, int labelId);
    // The label that names the group of `radio`, or nullptr.
    QWidget *RadioGroupLabel(const QAbstractButton *radio) const;
    // The first radio of each named group and its label.
    const std::map<int, int> &NamedRadioGroups() const { return m_groupLabels; }

    // Puts this dialog's controls, in template order, right after `after` in
    // the tab order (a dialog inside another follows the control that opens
    // it); returns the last of them.
    QWidget *ChainControlsAfter(QWidget *after) const;
    // The first control that Tab would reach, in template order: in a radio
    // group the checked radio; nullptr when none is shown.
    QWidget *FirstTabControl() const;

    // Re-asks OnCtlColor for every control.
    void RefreshColors();

    // Backspace, Enter or Escape: the keys that pages and panels swallow.
    static bool IsBackEnterEscape(const QKeyEvent *event);

    // Replaceable in tests: shows a message with an empty caption and OK.
    static std::function<void(QWidget *, const QString &)> s_messageBox;
    void MessageBox(const QString &text);

    // Asked by the controls when they paint.
    virtual CtlColor OnCtlColor(QWidget *control);

    // Scroll actions of a scroll bar control, as scroll codes.
    virtual void OnVScroll(int code, int thumbPosition, QWidget *scrollBar);

    // Draws item `item` of owner-drawn control `id` (the tabs).
    virtual void OnDrawItem(int id, int item, QPainter &painter, const QRect &rect,
                            const QString &text);

signals:
    void dialogEnded(int result);

protected:
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange &dx);
    // true: the key is consumed and goes no further.
    virtual bool PreTranslateMessage(QKeyEvent *event);
    // Default: IDOK and IDCANCEL end a modal dialog; nothing else.
    virtual void OnCommand(int id, int code);
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnPaint(QPainter &painter);
    // A vertical wheel message (delta > 0 away from the user). false leaves
    // it to the parent window, as the default does.
    virtual bool OnMouseWheel(int delta);
    virtual void OnLButtonDown();
    // The window under the pointer changed; nullptr over the dialog itself.
    virtual void OnSetCursor(QWidget *under);

    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *CreateControl(const ControlEntry &entry);
    void ConnectControl(QWidget *control, const ControlEntry &entry);
    bool FilterKey(QKeyEvent *event);

    const DialogTemplate &m_template;
    std::map<int, QWidget *> m_items;
    std::map<int, QButtonGroup *> m_groups;
    std::map<int, int> m_groupLabels; // first radio -> label
    QEventLoop *m_modalLoop = nullptr;
    int m_result = 0;
    bool m_created = false;
};

} // namespace tavik
