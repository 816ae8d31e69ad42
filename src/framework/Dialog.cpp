/*
 * Builds a dialog from its template and routes the toolkit's events into handlers that derived
 * dialogs override. Create makes each control from its entry, groups runs of radios into
 * QButtonGroups keyed by their first identifier, records each control by identifier and wires its
 * signal to OnCommand. It then loads data, runs OnInitDialog and applies colours, in that order.
 * DoModal runs a nested event loop that EndDialog quits. The dialog filters every control's
 * events: keys are pre-translated by this dialog and the dialogs around it, wheel turns climb to
 * the dialog, and a mouse entering or leaving a control reaches OnSetCursor.
 */
#include "Dialog.h"

#include "AccessibleFactory.h"
#include "CheckBox.h"
#include "DataExchange.h"
#include "EditControl.h"
#include "Fonts.h"
#include "PictureControl.h"
#include "RadioButton.h"
#include "ScrollBar.h"
#include "StaticText.h"
#include "TabControl.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWheelEvent>

#include <cstdlib>

namespace tavik {

namespace {

// The vertical turn of a wheel message, 0 when it is sideways or empty. A
// wheel that reports no angle (some touchpads) is read by its pixels; a
// message that turns more sideways than up or down is a sideways one.
int VerticalTurn(const QWheelEvent *event)
{
    // For example, an angle of (0,0) with pixels (3,-40) gives -40, while an angle of (120,30)
    // gives 0, as that turn is mostly sideways.
    QPoint delta = event->angleDelta();
    if (delta.isNull())
        delta = event->pixelDelta();
    return std::abs(delta.y()) > std::abs(delta.x()) ? delta.y() : 0;
}

// Whether a control uses the wheel itself. A combo box changes its choice
// only while it has the keyboard focus, so that the wheel cannot change it
// on its way over the panel; every other control leaves the wheel to its
// dialog (the tabs, the sentence boxes and their own scroll bars included).
bool TakesWheel(const QWidget *control, const QWheelEvent *event)
{
    return qobject_cast<const QComboBox *>(control) && control->hasFocus() &&
           VerticalTurn(event) != 0;
}

} // namespace

// The default shows a plain modal box with only an OK button; replacing s_messageBox changes what
// MessageBox does for every dialog.
std::function<void(QWidget *, const QString &)> CDialog::s_messageBox = [](QWidget *parent,
                                                                           const QString &text) {
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, parent);
    box.exec();
};

CDialog::CDialog(const DialogTemplate &dialogTemplate) : m_template(dialogTemplate)
{
    // Installed before any control exists, so that the first accessible query for a control
    // already meets the factory; later calls do nothing.
    AccessibleFactory::Install();
    setObjectName(QString::number(m_template.id));
}

CDialog::~CDialog() = default;

bool CDialog::Create(QWidget *parent)
{
    // A second Create does nothing and returns false.
    if (m_created)
        return false;
    // A child dialog sits hidden in its parent until something shows it; a top-level one takes the
    // template caption as its title.
    if (parent) {
        setParent(parent);
        hide();
    } else {
        setWindowTitle(QStringView(m_template.caption).toString());
    }
    // Template sizes are in dialog units, converted separately for each axis.
    setFixedSize(DuToPixelsX(m_template.width), DuToPixelsY(m_template.height));
    setFont(Fonts::Dialog());
    // Mouse tracking lets moves over the bare dialog reach mouseMoveEvent without a button held.
    setMouseTracking(true);

    QButtonGroup *group = nullptr;
    int groupId = -1;
    for (const ControlEntry &entry : m_template.controls) {
        // A Group flag starts a new run. A control of another kind in between does not end a run:
        // radio 10 with Group, radio 11, label 20 and radio 12 make one group keyed 10 with three
        // radios.
        if (entry.flags & Group)
            group = nullptr;
        QWidget *control = CreateControl(entry);
        if (entry.kind == ControlKind::RadioButton) {
            if (!group) {
                group = new QButtonGroup(this);
                groupId = entry.id;
                m_groups[groupId] = group;
            }
            group->addButton(qobject_cast<QAbstractButton *>(control));
        }
        // A control with a negative identifier is made but not recorded, so GetDlgItem can never
        // find it.
        if (entry.id >= 0)
            m_items[entry.id] = control;
        ConnectControl(control, entry);
    }
    // Data is loaded only once every control exists; OnInitDialog may then adjust the controls,
    // and the colours are applied last.
    m_created = true;
    UpdateData(false);
    // OnInitDialog's result is about the focus, not about success.
    OnInitDialog();
    RefreshColors();
    return true;
}

QWidget *CDialog::CreateControl(const ControlEntry &entry)
{
    const QString caption = QStringView(entry.caption).toString();
    QWidget *control = nullptr;
    switch (entry.kind) {
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: {
        auto *button = new QPushButton(caption, this);
        // No push button becomes default by taking the focus; only a DefPushButton entry is
        // default.
        button->setAutoDefault(false);
        button->setDefault(entry.kind == ControlKind::DefPushButton);
        control = button;
        break;
    }
    case ControlKind::RadioButton: {
        auto *radio = new RadioButton(caption, this);
        // Exclusivity belongs to the QButtonGroup that Create adds the radio to, which DDX_Radio
        // can switch off.
        radio->setAutoExclusive(false);
        control = radio;
        break;
    }
    case ControlKind::CheckBox:
        control = new CheckBox(caption, this);
        break;
    case ControlKind::Label: {
        // The text once the label is one: Qt would otherwise ask for the
        // accessible interface of a plain QLabel while it is being made.
        auto *label = new StaticText(this);
        label->setText(caption);
        // Center takes precedence over right; a label that is not fully centred is centred
        // vertically.
        label->setAlignment(entry.flags & AlignCenter  ? Qt::AlignCenter
                            : entry.flags & AlignRight ? Qt::AlignRight | Qt::AlignVCenter
                                                       : Qt::AlignLeft | Qt::AlignVCenter);
        control = label;
        break;
    }
    case ControlKind::Picture:
        control =
            new PictureControl(m_template.pictures, entry.picture, entry.flags & Notify, this);
        break;
    case ControlKind::ComboBox:
        control = new QComboBox(this);
        break;
    case ControlKind::Edit: {
        auto *edit = new EditControl(this);
        // A read-only edit that still lets text be selected by mouse and keyboard, with its
        // vertical bar always shown.
        edit->setReadOnly(true);
        edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        control = edit;
        break;
    }
    case ControlKind::ScrollBar:
        control = new ScrollBar(this);
        break;
    case ControlKind::TabControl:
        control = new TabControl(this);
        break;
    }
    if (entry.id >= 0)
        control->setObjectName(QString::number(entry.id));
    int height = DuToPixelsY(entry.height);
    // The template gives a combo box its dropped-down height.
    if (entry.kind == ControlKind::ComboBox)
        height = control->sizeHint().height();
    control->setGeometry(DuToPixelsX(entry.x), DuToPixelsY(entry.y), DuToPixelsX(entry.width),
                         height);
    // TabStop gives Tab and click focus; without it, a control keeps its class's own focus policy.
    if (entry.flags & TabStop)
        control->setFocusPolicy(Qt::StrongFocus);
    // A picture decides for itself: one that reports clicks is reached by Tab.
    if (entry.kind == ControlKind::Label)
        control->setFocusPolicy(Qt::NoFocus);
    // Disabled and Hidden flags are applied after the geometry, so a hidden control still has its
    // place when it is shown later.
    control->setEnabled(!(entry.flags & Disabled));
    control->setVisible(!(entry.flags & Hidden));
    // The filter also goes on the inner widgets, such as an edit's viewport and scroll bars, whose
    // events would otherwise pass the dialog by.
    control->installEventFilter(this);
    for (QWidget *inner : control->findChildren<QWidget *>())
        inner->installEventFilter(this);
    return control;
}

void CDialog::ConnectControl(QWidget *control, const ControlEntry &entry)
{
    const int id = entry.id;
    // Each kind sends OnCommand a single signal with its own notification code; push buttons,
    // radios and check boxes all use the clicked signal, and other kinds send no command.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::clicked, this, [this, id] { OnCommand(id, BN_CLICKED); });
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        connect(combo, &QComboBox::activated, this, [this, id] { OnCommand(id, CBN_SELCHANGE); });
    else if (auto *picture = qobject_cast<PictureControl *>(control))
        connect(picture, &PictureControl::clicked, this,
                [this, id] { OnCommand(id, STN_CLICKED); });
    else if (auto *tabs = qobject_cast<TabControl *>(control))
        connect(tabs, &TabControl::selectionChanged, this,
                [this, id] { OnCommand(id, TCN_SELCHANGE); });
}

int CDialog::DoModal()
{
    // A dialog not yet created is created as a top-level window.
    if (!m_created)
        Create(nullptr);
    show();
    QEventLoop loop;
    m_modalLoop = &loop;
    // Blocks here, with events still being served, until EndDialog quits the loop.
    loop.exec();
    m_modalLoop = nullptr;
    hide();
    // Returns the value that EndDialog stored, for example IDOK after OnOK.
    return m_result;
}

void CDialog::EndDialog(int result)
{
    // Only a window ends; a child dialog stays where it is.
    if (!isWindow())
        return;
    // The result is stored before the signal, so that handlers of dialogEnded and DoModal read the
    // same value.
    m_result = result;
    emit dialogEnded(result);
    // Without a modal loop, as for a dialog that was only shown, the signal alone tells of the
    // end.
    if (m_modalLoop)
        m_modalLoop->quit();
}

QWidget *CDialog::GetDlgItem(int id) const
{
    const auto it = m_items.find(id);
    // A programming error: say which number, in every build.
    if (it == m_items.end())
        qFatal("Dialog %d has no control %d", m_template.id, id);
    return it->second;
}

bool CDialog::UpdateData(bool saveAndValidate)
{
    // Always reports success; a wrong identifier in DoDataExchange stops the program instead.
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(dx);
    return true;
}

void CDialog::SendCommand(int id, int code)
{
    // Goes straight to OnCommand, as a control's signal would, with no event involved.
    OnCommand(id, code);
}

std::vector<QAbstractButton *> CDialog::RadioGroup(int firstId) const
{
    const QList<QAbstractButton *> buttons = ButtonGroup(firstId)->buttons();
    // A copy of the group's buttons, in the order Create added them.
    return {buttons.begin(), buttons.end()};
}

QButtonGroup *CDialog::ButtonGroup(int firstId) const
{
    const auto it = m_groups.find(firstId);
    if (it == m_groups.end())
        qFatal("Dialog %d has no radio group at %d", m_template.id, firstId);
    return it->second;
}

void CDialog::NameRadioGroup(int firstId, int labelId)
{
    // Both lookups run only as checks: an unknown group or label stops the program here rather
    // than at first use.
    ButtonGroup(firstId);
    GetDlgItem(labelId);
    m_groupLabels[firstId] = labelId;
}

QWidget *CDialog::RadioGroupLabel(const QAbstractButton *radio) const
{
    // A radio that belongs to no named group gives null.
    for (const auto &[first, label] : m_groupLabels) {
        if (ButtonGroup(first)->buttons().contains(const_cast<QAbstractButton *>(radio)))
            return GetDlgItem(label);
    }
    return nullptr;
}

QWidget *CDialog::ChainControlsAfter(QWidget *after) const
{
    // Tab order follows template order, starting after `after`. The last control chained is
    // returned, so the next chain can carry on from it.
    for (const ControlEntry &entry : m_template.controls) {
        // Controls without an identifier are not recorded and are left out of the order.
        if (entry.id < 0)
            continue;
        QWidget *control = GetDlgItem(entry.id);
        // Qt leaves a control that never takes the focus out of the order.
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        setTabOrder(after, control);
        after = control;
    }
    return after;
}

QWidget *CDialog::FirstTabControl() const
{
    for (const ControlEntry &entry : m_template.controls) {
        if (entry.id < 0)
            continue;
        QWidget *control = GetDlgItem(entry.id);
        // Skips controls that are hidden within this dialog, disabled, or not reached by Tab.
        if (!control->isVisibleTo(this) || !control->isEnabled() ||
            !(control->focusPolicy() & Qt::TabFocus))
            continue;
        // For a radio, the focus goes to its group's checked radio, as Tab would land there; a
        // group with none checked gives the radio itself.
        if (entry.kind == ControlKind::RadioButton) {
            for (const auto &[first, group] : m_groups) {
                if (QAbstractButton *checked = group->checkedButton();
                    checked && group->buttons().contains(static_cast<QAbstractButton *>(control)))
                    return checked;
            }
        }
        return control;
    }
    return nullptr;
}

void CDialog::RefreshColors()
{
    for (const auto &[id, control] : m_items) {
        // Edits take their colours through the palette. Every control is then repainted, so those
        // that ask OnCtlColor while painting pick up the new answer.
        if (auto *edit = qobject_cast<QPlainTextEdit *>(control)) {
            const CtlColor color = OnCtlColor(edit);
            QPalette palette = edit->palette();
            if (color.brush.isValid())
                palette.setColor(QPalette::Base, color.brush);
            if (color.text.isValid())
                palette.setColor(QPalette::Text, color.text);
            edit->setPalette(palette);
        }
        control->update();
    }
}

bool CDialog::IsBackEnterEscape(const QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void CDialog::MessageBox(const QString &text)
{
    s_messageBox(this, text);
}

// The default leaves every colour invalid, so the toolkit's own colours are kept.
CtlColor CDialog::OnCtlColor(QWidget *)
{
    return {};
}

void CDialog::OnVScroll(int, int, QWidget *) {}

void CDialog::OnDrawItem(int, int, QPainter &, const QRect &, const QString &) {}

bool CDialog::OnInitDialog()
{
    return true;
}

void CDialog::DoDataExchange(CDataExchange &) {}

bool CDialog::PreTranslateMessage(QKeyEvent *)
{
    return false;
}

void CDialog::OnCommand(int id, int)
{
    // Only OK and Cancel have a default action; every other command is left to derived dialogs.
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void CDialog::OnOK()
{
    // Controls are read into members before the dialog ends.
    UpdateData(true);
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::OnPaint(QPainter &) {}

bool CDialog::OnMouseWheel(int)
{
    return false;
}

void CDialog::OnLButtonDown() {}

void CDialog::OnSetCursor(QWidget *) {}

void CDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The base OnPaint draws nothing, so the dialog paints only what a derived OnPaint draws.
    OnPaint(painter);
}

void CDialog::wheelEvent(QWheelEvent *event)
{
    const int delta = VerticalTurn(event);
    // Accepted only when the turn is vertical and OnMouseWheel used it; an ignored wheel goes on
    // to the parent widget.
    event->setAccepted(delta != 0 && OnMouseWheel(delta));
}

void CDialog::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs for every button, the left one included.
    if (event->button() == Qt::LeftButton)
        OnLButtonDown();
    QWidget::mousePressEvent(event);
}

void CDialog::mouseMoveEvent(QMouseEvent *event)
{
    // A move over the bare dialog means that no control is under the mouse.
    OnSetCursor(nullptr);
    QWidget::mouseMoveEvent(event);
}

void CDialog::closeEvent(QCloseEvent *event)
{
    // Closing from the title bar ends the dialog as "cancel" does.
    OnCancel();
    QWidget::closeEvent(event);
}

bool CDialog::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A key that the focused widget leaves unused climbs to its parents;
        // it was pre-translated once already, where it arrived.
        QWidget *focus = QApplication::focusWidget();
        // For example, a key first reaches a combo box's inner line edit and is filtered there.
        // When it climbs to the combo box, the combo is an ancestor of the focus, so the key
        // passes untouched.
        if (auto *control = qobject_cast<QWidget *>(watched);
            control && focus && control != focus && control->isAncestorOf(focus))
            return false;
        return FilterKey(static_cast<QKeyEvent *>(event));
    }
    case QEvent::Wheel:
        // Returning true keeps the control from seeing the turn, and the ignored flag lets Qt hand
        // it to the parent; this applies only to controls in this dialog's window.
        if (auto *control = qobject_cast<QWidget *>(watched);
            control && control->window() == window() &&
            !TakesWheel(control, static_cast<QWheelEvent *>(event))) {
            // Ignored, the message climbs on to the control's parents.
            event->ignore();
            return true;
        }
        break;
    case QEvent::Enter:
        // Only direct children of the dialog report, so entering an inner widget does not name its
        // control a second time.
        if (auto *control = qobject_cast<QWidget *>(watched);
            control && control->parentWidget() == this)
            OnSetCursor(control);
        break;
    case QEvent::Leave:
        if (auto *control = qobject_cast<QWidget *>(watched);
            control && control->parentWidget() == this)
            OnSetCursor(nullptr);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool CDialog::FilterKey(QKeyEvent *event)
{
    // This dialog first, then each dialog around it.
    for (QWidget *w = this; w; w = w->parentWidget()) {
        // The first dialog whose PreTranslateMessage takes the key stops the climb, and the key is
        // eaten.
        if (auto *dialog = qobject_cast<CDialog *>(w); dialog && dialog->PreTranslateMessage(event))
            return true;
    }
    return false;
}

} // namespace tavik
