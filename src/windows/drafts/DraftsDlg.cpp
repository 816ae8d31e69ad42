/*
 * A window for a class's drafts, with a student table, a draft editor with shared sentences
 * marked, a length limit and count, and copy, export and import. Each user action writes into
 * ClassDrafts first and then redraws from it through ShowClass, ShowStudent, ShowDraftState and
 * ShowMarks. Actions that change the drafts or a name emit draftsChanged. m_showing is set while
 * the table or editor is filled in code, so the signals this raises do not write back into the
 * drafts. The file dialogs and the question box are static std::function objects that can be
 * replaced.
 */
#include "DraftsDlg.h"

#include "DraftEdit.h"
#include "DraftFile.h"
#include "core/drafts/ClassDrafts.h"
#include "core/drafts/DraftCsv.h"
#include "framework/Dialog.h"
#include "framework/Fonts.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tavik {

namespace {

// A file larger than the largest class can be is no drafts file.
constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;
// The gap between the main window and this one, and the size at first.
constexpr int kGap = 8;
constexpr QSize kStartSize{760, 520};

QString ToQString(std::u16string_view text)
{
    // The result is a copy; the view's memory is not kept.
    return QStringView(text).toString();
}

std::u16string_view View(const QString &text)
{
    // Points into the QString's own buffer, so it is valid only while that string lives unchanged.
    return {reinterpret_cast<const char16_t *>(text.utf16()),
            static_cast<std::size_t>(text.size())};
}

QString FileFilter()
{
    return QStringLiteral("CSV ファイル (*.csv);;すべてのファイル (*)");
}

// Qt's own file dialog (the desktop's may keep a list of recent files),
// whose settings lead nowhere: it stores its last folder and history when
// it closes, and the program keeps nothing.
void PrepareFileDialog(QFileDialog &dialog)
{
    // setPath is process-wide: every user-scope QSettings created later in this program also
    // points here.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(FileFilter());
    // Each dialog starts in the user's documents folder.
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString FullMessage()
{
    return QStringLiteral("生徒は%1人までです。").arg(ClassDrafts::kMaxStudents);
}

} // namespace

std::function<QString(QWidget *, const QString &)> CDraftsDlg::s_saveFileName =
    [](QWidget *parent, const QString &caption) {
        // Returns an empty string on cancel. A name typed without a suffix gets ".csv".
        QFileDialog dialog(parent, caption);
        PrepareFileDialog(dialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.selectFile(CDraftsDlg::Caption() + QStringLiteral(".csv"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

std::function<QString(QWidget *, const QString &)> CDraftsDlg::s_openFileName =
    [](QWidget *parent, const QString &caption) {
        QFileDialog dialog(parent, caption);
        PrepareFileDialog(dialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        // Only an existing file can be chosen; cancel gives an empty string.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

std::function<int(QWidget *, const QString &, const QStringList &)> CDraftsDlg::s_ask =
    [](QWidget *parent, const QString &text, const QStringList &buttons) {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::NoButton, parent);
        QList<QPushButton *> pushed;
        for (const QString &caption : buttons)
            pushed << box.addButton(caption, pushed.isEmpty() ? QMessageBox::AcceptRole
                                                              : QMessageBox::RejectRole);
        // The last button is the one that changes nothing.
        box.setEscapeButton(pushed.value(pushed.size() - 1));
        box.setDefaultButton(pushed.value(0));
        box.exec();
        // Returns the index of the button clicked. Escape gives the last index, and a box closed
        // without any listed button gives -1.
        return static_cast<int>(pushed.indexOf(box.clickedButton()));
    };

CDraftsDlg::CDraftsDlg(ClassDrafts &drafts, QWidget *parent)
    : QWidget(parent, Qt::Window), m_drafts(drafts)
{
    setWindowTitle(Caption());
    setAccessibleName(Caption());
    CreateControls();
    resize(kStartSize);
    // Runs after CreateControls, since it fills the table and editor just created.
    ShowClass();
}

QPushButton *CDraftsDlg::CreateButton(int id, const QString &caption)
{
    auto *button = new QPushButton(caption, this);
    button->setObjectName(QString::number(id));
    // The button does not become the default when it has focus.
    button->setAutoDefault(false);
    return button;
}

void CDraftsDlg::CreateControls()
{
    auto *listLabel = new QLabel(QStringLiteral("生徒"), this);
    m_list = new QTableWidget(0, 3, this);
    m_list->setObjectName(QString::number(kStudentList));
    m_list->setAccessibleName(listLabel->text());
    listLabel->setBuddy(m_list);
    m_list->setHorizontalHeaderLabels(
        {QStringLiteral("番号"), QStringLiteral("名前"), QStringLiteral("同じ文")});
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any typed key starts editing the cell, so a name can be typed straight away.
    m_list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table instead of moving between its cells.
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->horizontalHeader()->setSectionResizeMode(kNumberColumn, QHeaderView::ResizeToContents);
    m_list->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_list->horizontalHeader()->setSectionResizeMode(kSharedColumn, QHeaderView::ResizeToContents);
    auto *add = CreateButton(kAddStudent, QStringLiteral("生徒を追加"));
    auto *paste = CreateButton(kPasteNames, QStringLiteral("名前を貼り付け"));
    m_remove = CreateButton(kRemoveStudent, QStringLiteral("生徒を削除"));

    m_studentLabel = new QLabel(this);
    // Marks use kSharedColor, the same colour ShowMarks gives a row's "あり" cell.
    m_edit = new CDraftEdit(kSharedColor, this);
    m_edit->setObjectName(QString::number(kDraftEdit));
    m_edit->setAccessibleName(QStringLiteral("下書き本文"));
    m_edit->setFont(Fonts::Sentence());
    // Tab leaves the draft, so that the keyboard reaches every control.
    m_edit->setTabChangesFocus(true);
    m_studentLabel->setBuddy(m_edit);
    m_previous = CreateButton(kPrevious, QStringLiteral("前の生徒"));
    m_next = CreateButton(kNext, QStringLiteral("次の生徒"));
    m_previous->setToolTip(kPreviousKey.toString(QKeySequence::NativeText));
    m_next->setToolTip(kNextKey.toString(QKeySequence::NativeText));
    // The tooltip shows the shortcut, and assistive technology hears the same text.
    m_previous->setAccessibleDescription(m_previous->toolTip());
    m_next->setAccessibleDescription(m_next->toolTip());
    auto *limitLabel = new QLabel(QStringLiteral("字数の上限"), this);
    m_limit = new QSpinBox(this);
    m_limit->setObjectName(QString::number(kLimit));
    m_limit->setAccessibleName(limitLabel->text());
    limitLabel->setBuddy(m_limit);
    m_limit->setRange(ClassDrafts::kMinLimit, ClassDrafts::kMaxLimit);
    // Set before valueChanged is connected, so construction does not call OnLimitChanged.
    m_limit->setValue(m_drafts.Limit());
    m_count = new QLabel(this);
    m_count->setObjectName(QString::number(kCount));
    m_count->setAccessibleName(QStringLiteral("字数"));
    // Tab can reach the count label, so its text and over-limit description can be read.
    m_count->setFocusPolicy(Qt::TabFocus);

    m_copy = CreateButton(kCopy, QStringLiteral("コピー"));
    auto *copyAll = CreateButton(kCopyAll, QStringLiteral("全員分をコピー"));
    auto *exportFile = CreateButton(kExport, QStringLiteral("書き出す…"));
    auto *importFile = CreateButton(kImport, QStringLiteral("読み込む…"));

    auto *studentButtons = new QHBoxLayout;
    studentButtons->addWidget(add);
    studentButtons->addWidget(paste);
    studentButtons->addWidget(m_remove);
    auto *left = new QVBoxLayout;
    left->addWidget(listLabel);
    left->addWidget(m_list, 1);
    left->addLayout(studentButtons);

    auto *draftButtons = new QHBoxLayout;
    draftButtons->addWidget(m_previous);
    draftButtons->addWidget(m_next);
    draftButtons->addStretch(1);
    draftButtons->addWidget(limitLabel);
    draftButtons->addWidget(m_limit);
    draftButtons->addWidget(m_count);
    auto *right = new QVBoxLayout;
    right->addWidget(m_studentLabel);
    right->addWidget(m_edit, 1);
    right->addLayout(draftButtons);

    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto *classButtons = new QHBoxLayout;
    classButtons->addWidget(m_copy);
    classButtons->addWidget(copyAll);
    classButtons->addStretch(1);
    classButtons->addWidget(exportFile);
    classButtons->addWidget(importFile);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(classButtons);

    // The keyboard's order: the class, then the draft, then the class buttons.
    setTabOrder(m_list, add);
    setTabOrder(add, paste);
    setTabOrder(paste, m_remove);
    setTabOrder(m_remove, m_edit);
    setTabOrder(m_edit, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_limit);
    setTabOrder(m_limit, m_count);
    setTabOrder(m_count, m_copy);
    setTabOrder(m_copy, copyAll);
    setTabOrder(copyAll, exportFile);
    setTabOrder(exportFile, importFile);

    connect(m_list, &QTableWidget::currentCellChanged, this,
            [this](int row) { OnCurrentRowChanged(row); });
    connect(m_list, &QTableWidget::itemChanged, this, &CDraftsDlg::OnItemChanged);
    connect(m_edit, &QPlainTextEdit::textChanged, this, &CDraftsDlg::OnDraftEdited);
    connect(m_limit, &QSpinBox::valueChanged, this, &CDraftsDlg::OnLimitChanged);
    connect(add, &QPushButton::clicked, this, &CDraftsDlg::OnAddStudent);
    connect(paste, &QPushButton::clicked, this, &CDraftsDlg::OnPasteNames);
    connect(m_remove, &QPushButton::clicked, this, &CDraftsDlg::OnRemoveStudent);
    connect(m_previous, &QPushButton::clicked, this, [this] { OnMove(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { OnMove(1); });
    connect(m_copy, &QPushButton::clicked, this, &CDraftsDlg::OnCopy);
    connect(copyAll, &QPushButton::clicked, this, &CDraftsDlg::OnCopyAll);
    connect(exportFile, &QPushButton::clicked, this, &CDraftsDlg::Export);
    connect(importFile, &QPushButton::clicked, this, &CDraftsDlg::OnImport);
    // Anywhere in the window, the draft's focus kept.
    auto *previous = new QShortcut(kPreviousKey, this);
    auto *next = new QShortcut(kNextKey, this);
    connect(previous, &QShortcut::activated, this, [this] { OnMove(-1); });
    connect(next, &QShortcut::activated, this, [this] { OnMove(1); });
}

void CDraftsDlg::Open(const QWidget *beside)
{
    // Placed only before the first show. Afterwards the window stays where the user left it.
    if (!m_placed && beside) {
        // Right of the main window where the screen has room, else left of it.
        const QRect main = beside->frameGeometry();
        // For example, a main window whose right edge is 799 puts this one at x 808.
        QPoint at(main.right() + 1 + kGap, main.top());
        if (const QScreen *screen = beside->screen()) {
            const QRect room = screen->availableGeometry();
            if (at.x() + width() > room.right())
                at.setX(std::max(room.left(), main.left() - kGap - width()));
        }
        move(at);
    }
    m_placed = true;
    show();
    raise();
}

void CDraftsDlg::showEvent(QShowEvent *event)
{
    // A show by any other route also ends the first placement.
    m_placed = true;
    QWidget::showEvent(event);
}

void CDraftsDlg::ShowClass()
{
    // Keeps OnCurrentRowChanged and OnItemChanged from reacting to setItem and setCurrentCell.
    m_showing = true;
    m_list->setRowCount(m_drafts.Count());
    for (int row = 0; row < m_drafts.Count(); ++row) {
        const Student &student = m_drafts.At(row);
        m_list->setItem(row, kNumberColumn, new QTableWidgetItem(ToQString(student.number)));
        m_list->setItem(row, kNameColumn, new QTableWidgetItem(ToQString(student.name)));
        auto *shared = new QTableWidgetItem;
        // The shared column is read-only; ShowMarks fills its text.
        shared->setFlags(shared->flags() & ~Qt::ItemIsEditable);
        m_list->setItem(row, kSharedColumn, shared);
    }
    m_list->setCurrentCell(m_drafts.Current(), kNameColumn);
    // ShowStudent sets m_showing itself, so it is cleared first.
    m_showing = false;
    ShowStudent();
    ShowMarks();
}

void CDraftsDlg::ShowStudent()
{
    m_showing = true;
    const int current = m_drafts.Current();
    if (current >= 0) {
        const Student &student = m_drafts.At(current);
        m_studentLabel->setText(
            QStringLiteral("%1　%2").arg(ToQString(student.number), ToQString(student.name)));
        // setPlainText clears undo and moves the cursor, so it runs only when the text differs.
        if (m_edit->toPlainText() != ToQString(student.draft))
            m_edit->setPlainText(ToQString(student.draft));
        if (m_list->currentRow() != current)
            m_list->setCurrentCell(current, kNameColumn);
    } else {
        m_studentLabel->clear();
        m_edit->clear();
    }
    // With no current student there is nothing to type into.
    m_edit->setEnabled(current >= 0);
    m_showing = false;
    ShowDraftState();
    UpdateButtons();
}

void CDraftsDlg::ShowDraftState()
{
    const int current = m_drafts.Current();
    // With no student, the count and marks are those of an empty draft.
    const std::u16string &draft = current >= 0 ? m_drafts.At(current).draft : std::u16string();
    const int count = DraftText::Count(draft);
    const int limit = m_drafts.Limit();
    m_count->setText(ToQString(DraftText::CountText(count, limit)));
    const QString over = ToQString(DraftText::OverLimitText(count, limit));
    // The colour and description are touched only when the over-limit text changes. An empty text
    // means within the limit and the default colour.
    if (m_count->accessibleDescription() != over) {
        m_count->setAccessibleDescription(over);
        QPalette palette = m_count->palette();
        palette.setColor(QPalette::WindowText,
                         over.isEmpty() ? QApplication::palette().color(QPalette::WindowText)
                                        : kOverLimitColor);
        m_count->setPalette(palette);
    }

    std::vector<CDraftEdit::Mark> marks;
    const std::vector<ClassDrafts::Range> shared = m_drafts.SharedSentences(current);
    for (const ClassDrafts::Range &range : shared)
        marks.push_back({static_cast<int>(range.start), static_cast<int>(range.length)});
    m_edit->SetMarks(std::move(marks));
    const QString description = ToQString(DraftText::SharedText(static_cast<int>(shared.size())));
    if (m_edit->accessibleDescription() != description)
        m_edit->setAccessibleDescription(description);
}

void CDraftsDlg::ShowMarks()
{
    const QString mark = QStringLiteral("あり");
    for (int row = 0; row < m_list->rowCount(); ++row) {
        QTableWidgetItem *item = m_list->item(row, kSharedColumn);
        const bool shares = m_drafts.SharesSentence(row);
        // Skips a row without a cell, and a row whose "あり" already matches.
        if (!item || (item->text() == mark) == shares)
            continue;
        // Blocks itemChanged, so this text change does not reach OnItemChanged.
        const QSignalBlocker blocker(m_list);
        item->setText(shares ? mark : QString());
        item->setBackground(shares ? QBrush(kSharedColor) : QBrush());
    }
}

void CDraftsDlg::UpdateButtons()
{
    const int current = m_drafts.Current();
    m_remove->setEnabled(current >= 0);
    m_copy->setEnabled(current >= 0);
    m_previous->setEnabled(current > 0);
    // "次の生徒" needs a student after the current one.
    m_next->setEnabled(current >= 0 && current + 1 < m_drafts.Count());
}

void CDraftsDlg::Changed()
{
    emit draftsChanged();
}

void CDraftsDlg::OnCurrentRowChanged(int row)
{
    // Ignores refills in code, a row of -1 for no selection, and the row already current.
    if (m_showing || row < 0 || row == m_drafts.Current())
        return;
    m_drafts.SetCurrent(row);
    ShowStudent();
}

void CDraftsDlg::OnItemChanged(QTableWidgetItem *item)
{
    if (m_showing)
        return;
    const std::u16string text = item->text().toStdU16String();
    if (item->column() == kNumberColumn) {
        // A number edit updates the drafts but not the marks, and does not emit draftsChanged.
        m_drafts.SetNumber(item->row(), text);
    } else if (item->column() == kNameColumn) {
        m_drafts.SetName(item->row(), text);
        // The name decides which sentences compare alike.
        ShowDraftState();
        ShowMarks();
        Changed();
    }
    // The label over the draft repeats the current student's number and name.
    if (item->row() == m_drafts.Current()) {
        const Student &student = m_drafts.At(item->row());
        m_studentLabel->setText(
            QStringLiteral("%1　%2").arg(ToQString(student.number), ToQString(student.name)));
    }
}

void CDraftsDlg::OnDraftEdited()
{
    const int current = m_drafts.Current();
    // Skips textChanged raised by ShowStudent, and edits made while no student is current.
    if (m_showing || current < 0)
        return;
    m_drafts.SetDraft(current, m_edit->toPlainText().toStdU16String());
    ShowDraftState();
    ShowMarks();
    Changed();
}

void CDraftsDlg::OnLimitChanged(int limit)
{
    // Only the count and over-limit state are redrawn; nothing is emitted.
    m_drafts.SetLimit(limit);
    ShowDraftState();
}

void CDraftsDlg::OnAddStudent()
{
    // Add fails when the class is full; the message names ClassDrafts::kMaxStudents.
    if (!m_drafts.Add()) {
        CDialog::s_messageBox(this, FullMessage());
        return;
    }
    ShowClass();
    // The new student's name is typed next.
    m_list->setFocus(Qt::OtherFocusReason);
    // Edits the name cell of the current student, whom ShowClass has just selected.
    m_list->editItem(m_list->item(m_drafts.Current(), kNameColumn));
}

void CDraftsDlg::OnPasteNames()
{
    const QString text = QApplication::clipboard()->text();
    const int added = m_drafts.AddNames(View(text));
    if (added > 0) {
        // The table is rebuilt only if a name was added.
        ShowClass();
        Changed();
    }
    // Names left over: the class is full.
    qsizetype names = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        names += !line.trimmed().isEmpty();
    if (added < names)
        CDialog::s_messageBox(this, FullMessage());
}

void CDraftsDlg::OnRemoveStudent()
{
    const int current = m_drafts.Current();
    if (current < 0)
        return;
    const Student &student = m_drafts.At(current);
    // An empty draft is removed without asking.
    if (!student.draft.empty()) {
        // A student with no name is named by number with "番".
        const QString name = student.name.empty() ? ToQString(student.number) + QStringLiteral("番")
                                                  : ToQString(student.name);
        const int answer =
            s_ask(this, QStringLiteral("%1の下書きも削除されます。削除しますか？").arg(name),
                  {QStringLiteral("削除"), QStringLiteral("キャンセル")});
        // Cancel, Escape and closing the box (1 or -1) all keep the student.
        if (answer != 0)
            return;
    }
    m_drafts.Remove(current);
    ShowClass();
    Changed();
}

void CDraftsDlg::OnMove(int step)
{
    const int target = m_drafts.Current() + step;
    // Past either end nothing changes, but the focus still returns to the draft.
    if (target >= 0 && target < m_drafts.Count()) {
        m_drafts.SetCurrent(target);
        ShowStudent();
    }
    // The teacher goes on writing.
    m_edit->setFocus(Qt::OtherFocusReason);
}

void CDraftsDlg::AddRemark(std::u16string_view remark)
{
    // An empty class gets a first student; if even that fails, the remark is dropped.
    if (m_drafts.Count() == 0 && !m_drafts.Add())
        return;
    if (m_drafts.Current() < 0)
        m_drafts.SetCurrent(0);
    m_drafts.AppendRemark(m_drafts.Current(), remark);
    // ShowClass only when a row was added, otherwise ShowStudent for the new text. ShowMarks
    // follows, since the new text can change any row's "あり".
    if (m_list->rowCount() != m_drafts.Count())
        ShowClass();
    else
        ShowStudent();
    ShowMarks();
    Changed();
}

void CDraftsDlg::OnCopy()
{
    if (m_drafts.Current() >= 0)
        QApplication::clipboard()->setText(ToQString(m_drafts.At(m_drafts.Current()).draft));
}

void CDraftsDlg::OnCopyAll()
{
    // Copies every student as rows from DraftCsv::ClipboardRows.
    QApplication::clipboard()->setText(ToQString(DraftCsv::ClipboardRows(m_drafts.Students())));
}

bool CDraftsDlg::Export()
{
    const QString path = s_saveFileName(this, QStringLiteral("下書きを書き出す"));
    if (path.isEmpty())
        return false;
    // Straight into the file the teacher named: no temporary file beside it.
    QFile file(path);
    // Writes CSV text as UTF-8 with a byte-order mark, through DraftFile::Encode.
    const QByteArray bytes = DraftFile::Encode(ToQString(DraftCsv::Write(m_drafts.Students())));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size()) {
        CDialog::s_messageBox(this,
                              QStringLiteral("書き出せませんでした。\n%1").arg(file.errorString()));
        return false;
    }
    file.close();
    // Marked saved only after a full write. Export returns true only then, which ConfirmEnd relies
    // on.
    m_drafts.MarkSaved();
    return true;
}

void CDraftsDlg::OnImport()
{
    const QString path = s_openFileName(this, QStringLiteral("下書きを読み込む"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CDialog::s_messageBox(this,
                              QStringLiteral("読み込めませんでした。\n%1").arg(file.errorString()));
        return;
    }
    // The limit is checked after opening: 16 MiB, 16,777,216 bytes.
    if (file.size() > kMaxFileSize) {
        CDialog::s_messageBox(this,
                              QStringLiteral("読み込めませんでした。\nファイルが大きすぎます。"));
        return;
    }
    const DraftFile::Decoded decoded = DraftFile::Decode(file.readAll());
    const DraftCsv::ReadResult read =
        decoded.errorLine > 0
            ? DraftCsv::ReadResult{{}, DraftCsv::UndecodableError(decoded.errorLine)}
            : DraftCsv::Read(View(decoded.text));
    if (!read.error.empty()) {
        CDialog::s_messageBox(this,
                              QStringLiteral("読み込めませんでした。\n") + ToQString(read.error));
        return;
    }
    // The user is asked only when there are drafts to lose; any answer but the first button keeps
    // them.
    if (m_drafts.HasDrafts() &&
        s_ask(this, QStringLiteral("読み込むと、いまの生徒と下書きはすべて置き換わります。"),
              {QStringLiteral("読み込む"), QStringLiteral("キャンセル")}) != 0)
        return;
    m_drafts.Replace(read.students);
    ShowClass();
    Changed();
}

bool CDraftsDlg::ConfirmEnd()
{
    // Nothing unsaved: ending goes ahead without a question.
    if (!m_drafts.NeedsSaving())
        return true;
    // A hidden window cannot hold the box, so the main window does.
    switch (s_ask(isVisible() ? this : parentWidget(), UnsavedQuestion(),
                  {QStringLiteral("書き出して終了"), QStringLiteral("保存せずに終了"),
                   QStringLiteral("キャンセル")})) {
    case 0:
        // A cancelled or failed export also cancels the ending.
        return Export();
    case 1:
        return true;
    // Cancel, Escape and a box closed without a button (2 or -1) keep the program running.
    default:
        return false;
    }
}

} // namespace tavik
