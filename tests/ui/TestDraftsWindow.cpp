// The drafts window through the real main window: a remark handed over by a
// sentence box's menu or shortcut lands in the chosen student's draft with
// the name filled in, and the box's note counts the drafts; the class is
// written by keyboard alone; shared sentences are shown and spoken; the
// class goes out to a file and comes back; ending the program with
// unsaved drafts asks first, and キャンセル loses nothing.
#include "UiTest.h"
#include "core/drafts/ClassDrafts.h"
#include "framework/EditControl.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/drafts/DraftEdit.h"
#include "windows/drafts/DraftsDlg.h"
#include "windows/overall/DlgTabTsuchi.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStringEncoder>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <utility>

using tavik::CDraftEdit;
using tavik::CDraftsDlg;
using tavik::CTavikDlg;
using tavik::EditControl;
using uitest::Control;

namespace {

// Id of the overall page's first radio; BoxWithNameMark clicks it before each search, so the
// search starts from the same choice every time.
constexpr int kFirstRadio = tavik::CDlgTabTsuchi::kFirstRadio;

// Reads the description that assistive technology would hear; a widget with no accessible
// interface gives "(none)", which differs from an empty string, so a check expecting QString()
// fails instead of passing.
QString Described(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(none)");
}

// Reads the accessible name, with the same "(none)" fallback as Described.
QString Named(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QStringLiteral("(none)");
}

// Types `text` key by key, as a keyboard without an input method would.
void Type(QWidget *widget, const QString &text)
{
    // Each QChar becomes one key click with Key_unknown and the character as its text, so a
    // character outside the BMP would go out as two surrogate halves; every text typed here stays
    // inside the BMP.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// While alive, questions are answered by `answers` in turn (the captions of
// the buttons to choose) and the files named are `path`.
class Seams
{
public:
    // Each std::exchange installs a lambda in a static hook of CDraftsDlg and keeps the hook it
    // replaced. The ask lambda records the question, then looks up the caption at the same
    // position in `answers` and returns that caption's index among the dialog's buttons. With
    // answers {"キャンセル", "削除"}, the first question gets the index of キャンセル and the second the index
    // of 削除; a third looks up an empty caption, so it gets -1 unless a button has an empty
    // caption.
    Seams()
        : m_ask(std::exchange(CDraftsDlg::s_ask,
                              [this](QWidget *, const QString &text, const QStringList &buttons) {
                                  questions << text;
                                  return static_cast<int>(buttons.indexOf(
                                      answers.value(static_cast<qsizetype>(questions.size()) - 1)));
                              })),
          m_save(std::exchange(CDraftsDlg::s_saveFileName,
                               [this](QWidget *, const QString &) { return path; })),
          m_open(std::exchange(CDraftsDlg::s_openFileName,
                               [this](QWidget *, const QString &) { return path; })),
          m_messages([this](QWidget *, const QString &text) { messages << text; })
    {}
    // Puts back the three hooks that were in place before this object existed.
    ~Seams()
    {
        CDraftsDlg::s_ask = m_ask;
        CDraftsDlg::s_saveFileName = m_save;
        CDraftsDlg::s_openFileName = m_open;
    }
    // The lambdas capture `this`, so a copy would still point at this object and would put the old
    // hooks back a second time; both copying and assigning are therefore deleted.
    Seams(const Seams &) = delete;
    Seams &operator=(const Seams &) = delete;

    // Captions read by question position, not consumed, so the list must be set before the actions
    // that ask.
    QStringList answers;
    // Every question text, in the order asked.
    QStringList questions;
    // Every text that went to the message box hook.
    QStringList messages;
    // Returned by both the save and the open file hooks; empty until a test sets it.
    QString path;

private:
    // The hooks found at construction, restored by the destructor.
    decltype(CDraftsDlg::s_ask) m_ask;
    decltype(CDraftsDlg::s_saveFileName) m_save;
    decltype(CDraftsDlg::s_openFileName) m_open;
    // Catches message boxes for the lifetime of this object, filling `messages`.
    uitest::MessageBoxHook m_messages;
};

} // namespace

// init and cleanup give each test slot a fresh main window and fresh hooks, so no state from one
// test reaches the next.
class TestDraftsWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnlyWhenAsked();
    void addsRemarkByMenuAndShortcut();
    void writesClassByKeyboard();
    void showsSharedSentences();
    void countsAgainstLimit();
    void namesForAssistiveTechnology_data();
    void namesForAssistiveTechnology();
    void isAWindowToAssistiveTechnology();
    void exportsAndReadsBack();
    void refusesBadFile_data();
    void refusesBadFile();
    void asksBeforeEnding_data();
    void asksBeforeEnding();

private:
    tavik::CDialog *OverallPage() const { return m_dlg->Page(uitest::kOverallTab); }
    // Sets m_drafts, which PasteNames, List, Editor and Draft all read, so each test must call
    // this before using them.
    CDraftsDlg *OpenDrafts();
    // The class of `names`, pasted as a spreadsheet column.
    void PasteNames(const QStringList &names);
    // Scrolls the overall list until box `k` shows a remark with a name
    // mark; returns that box.
    EditControl *BoxWithNameMark(int k = 0);
    QTableWidget *List() const { return Control<QTableWidget>(m_drafts, CDraftsDlg::kStudentList); }
    CDraftEdit *Editor() const { return Control<CDraftEdit>(m_drafts, CDraftsDlg::kDraftEdit); }
    // Makes `student` the current row, as a side effect, before reading the editor.
    QString Draft(int student) const;

    std::unique_ptr<CTavikDlg> m_dlg;
    CDraftsDlg *m_drafts = nullptr;
    std::unique_ptr<Seams> m_seams;
};

void TestDraftsWindow::init()
{
    // The hooks go in before the window is made, so nothing the window asks ever reaches a real
    // dialog.
    m_seams = std::make_unique<Seams>();
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    // The window of the previous test was destroyed in cleanup, so the old pointer must not
    // survive.
    m_drafts = nullptr;
}

void TestDraftsWindow::cleanup()
{
    // The window goes first, so anything it asks while being torn down still reaches the hooks.
    m_dlg.reset();
    m_seams.reset();
}

CDraftsDlg *TestDraftsWindow::OpenDrafts()
{
    auto *button = Control<QPushButton>(m_dlg.get(), CTavikDlg::kDraftsButton);
    // A missing button gives null, so QVERIFY(OpenDrafts()) fails instead of crashing.
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    m_drafts = m_dlg->DraftsWindow();
    // Null also when the drafts window was not made or was not exposed in time.
    return m_drafts && QTest::qWaitForWindowExposed(m_drafts) ? m_drafts : nullptr;
}

void TestDraftsWindow::PasteNames(const QStringList &names)
{
    // Shaped like a column copied from a spreadsheet: {"山田太郎", "佐藤花子"} becomes "山田太郎\n佐藤花子\n", and
    // addsRemarkByMenuAndShortcut expects two rows, so the trailing newline adds no empty student.
    QApplication::clipboard()->setText(names.join('\n') + '\n');
    uitest::Click(Control(m_drafts, CDraftsDlg::kPasteNames));
}

QString TestDraftsWindow::Draft(int student) const
{
    List()->setCurrentCell(student, CDraftsDlg::kNameColumn);
    return Editor()->toPlainText();
}

EditControl *TestDraftsWindow::BoxWithNameMark(int k)
{
    QTabBar *tabs = m_dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl)->Bar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(uitest::kOverallTab).center());
    // The page appears only after the tab switch is processed, so this waits; a timeout gives
    // null.
    if (!QTest::qWaitFor([this] { return OverallPage()->isVisible(); }))
        return nullptr;
    uitest::Click(Control(OverallPage(), kFirstRadio));
    auto *bar = Control<QScrollBar>(OverallPage(), tavik::CPageDialog::kScrollBar);
    auto *box = Control<EditControl>(OverallPage(), uitest::kFirstBox + k);
    // The box widget stays the same while its text follows the scroll bar. The loop ends either
    // when the box shows the name mark or when the bar reaches its maximum.
    while (!box->toPlainText().contains(QStringLiteral("○○")) && bar->value() < bar->maximum())
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Null when no remark with a name mark reached box `k`.
    return box->toPlainText().contains(QStringLiteral("○○")) ? box : nullptr;
}

void TestDraftsWindow::opensOnlyWhenAsked()
{
    // Start-up makes no drafts window; the button makes it, beside the main
    // window, and it comes back the same after closing.
    QVERIFY(!m_dlg->DraftsWindow());
    auto *button = Control<QPushButton>(m_dlg.get(), CTavikDlg::kDraftsButton);
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("下書き"));
    // A bitwise test, because StrongFocus and WheelFocus also include TabFocus.
    QVERIFY(button->focusPolicy() & Qt::TabFocus);
    // Between the keyword field and the manual button, overlapping neither.
    const QRect field = Control(m_dlg.get(), CTavikDlg::kKeywordField)->geometry();
    const QRect manual = Control(m_dlg.get(), CTavikDlg::kManualButton)->geometry();
    // Right edges are inclusive in QRect, so strict comparisons mean the three controls do not
    // touch.
    QVERIFY(field.right() < button->x());
    QVERIFY(button->geometry().right() < manual.left());
    // Reached by the keyboard right after the keyword field, pressed with Space.
    Control(m_dlg.get(), CTavikDlg::kKeywordField)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Focus changes may be handled after the key event returns, hence QTRY.
    QTRY_COMPARE(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Space);
    QTRY_VERIFY(m_dlg->DraftsWindow() && m_dlg->DraftsWindow()->isVisible());
    CDraftsDlg *drafts = m_dlg->DraftsWindow();
    QCOMPARE(drafts->windowTitle(), QStringLiteral("所見の下書き"));
    QVERIFY(drafts->isWindow());
    // Differing minimum and maximum sizes mean the window can be resized.
    QVERIFY(drafts->minimumSize() != drafts->maximumSize());
    drafts->close();
    QVERIFY(!drafts->isVisible());
    QVERIFY(m_dlg->isVisible());
    QVERIFY(OpenDrafts() == drafts);
}

void TestDraftsWindow::addsRemarkByMenuAndShortcut()
{
    QVERIFY(OpenDrafts());
    PasteNames({"山田太郎", "佐藤花子"});
    QCOMPARE(List()->rowCount(), 2);
    List()->setCurrentCell(0, CDraftsDlg::kNameColumn);
    EditControl *box = BoxWithNameMark();
    QVERIFY(box);
    const QString remark = box->toPlainText();
    // Counts code points, not QChars, so a character outside the BMP counts as one 字.
    const QString length = QStringLiteral("%1字").arg(remark.toUcs4().size());
    QCOMPARE(box->Note(), length);

    // The box's menu.
    const QPoint at(30, 10);
    // The position is in viewport coordinates; the global position is derived from it, as a real
    // right click would provide.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
    QApplication::sendEvent(box->viewport(), &event);
    QMenu *menu = nullptr;
    // The assignment inside QTRY keeps the menu once the popup appears.
    QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
    QAction *add = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("下書きに加える"))
            add = action;
    }
    QVERIFY(add);
    // The action must carry a shortcut, and the menu must show it beside its caption.
    QVERIFY(!add->shortcut().isEmpty());
    QVERIFY(add->isShortcutVisibleInContextMenu());
    add->trigger();
    // trigger() does not close the popup, so the test closes it to let later key events reach the
    // box.
    menu->close();
    QString first = remark;
    // The first student has a name, so each ○○ is replaced by it.
    first.replace(QStringLiteral("○○"), QStringLiteral("山田太郎"));
    QTRY_COMPARE(Editor()->toPlainText(), first);
    QCOMPARE(box->Note(), QStringLiteral("下書き1人・") + length);
    // The note and the description use the same parts in reverse order, joined by "、" instead of
    // "・".
    QCOMPARE(Described(box), length + QStringLiteral("、下書き1人"));

    // The shortcut on the box, through the page's and the window's key
    // filters, to the second student, whose name the teacher left empty.
    List()->setCurrentCell(1, CDraftsDlg::kNameColumn);
    // With an empty name, the remark goes in with ○○ left as it is, which is why the next
    // comparison is against the unchanged remark.
    List()->item(1, CDraftsDlg::kNameColumn)->setText(QString());
    // The drafts window took activation when it opened; the main window must be active again
    // before the shortcut is sent through its filters.
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    box->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
    QTRY_COMPARE(Editor()->toPlainText(), remark);
    QTest::keyClick(box, Qt::Key_D, Qt::ControlModifier);
    // A second press appends after a newline, yet the note still says 2人: it counts students whose
    // draft holds the remark, not presses.
    QTRY_COMPARE(Editor()->toPlainText(), remark + '\n' + remark);
    QCOMPARE(box->Note(), QStringLiteral("下書き2人・") + length);
    QCOMPARE(Described(box), length + QStringLiteral("、下書き2人"));
    QVERIFY(m_dlg->isVisible());

    // Copied as well.
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    // After a double click selects within the box, Ctrl+C must still leave the whole remark on the
    // clipboard.
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(box->Note(), QStringLiteral("コピー済み・下書き2人・") + length);
    QCOMPARE(Described(box), length + QStringLiteral("、コピー済み、下書き2人"));
    QCOMPARE(QApplication::clipboard()->text(), remark);

    // A draft edited no longer holds the remark whole.
    Editor()->clear();
    QTRY_COMPARE(box->Note(), QStringLiteral("コピー済み・下書き1人・") + length);
    QCOMPARE(Draft(0), first);
}

void TestDraftsWindow::writesClassByKeyboard()
{
    QVERIFY(OpenDrafts());
    PasteNames({"一郎", "二郎", "三郎"});
    List()->setCurrentCell(0, CDraftsDlg::kNameColumn);
    QPlainTextEdit *editor = Editor();
    editor->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), editor);
    const QStringList drafts{"一郎は走る。", "二郎は歌う。", "三郎は描く。"};
    // Each draft is typed, then Alt+Down moves to the next student; on the third pass there is no
    // next student, so the row stays at 2.
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        Type(editor, drafts[i]);
        QTest::keyClick(editor, Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), editor);
    }
    // Past the last student nothing moves.
    QCOMPARE(List()->currentRow(), 2);
    QCOMPARE(editor->toPlainText(), drafts[2]);
    QTest::keyClick(editor, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(List()->currentRow(), 1);
    QCOMPARE(editor->toPlainText(), drafts[1]);
    QCOMPARE(QApplication::focusWidget(), editor);
    // The buttons move alike, and give the focus back to the draft.
    uitest::Click(Control(m_drafts, CDraftsDlg::kPrevious));
    QCOMPARE(List()->currentRow(), 0);
    QCOMPARE(QApplication::focusWidget(), editor);
    // The first row disables Previous, which is why kPrevious is absent from the ids checked
    // below.
    QVERIFY(!Control(m_drafts, CDraftsDlg::kPrevious)->isEnabled());

    // Every control is reached with Tab from the draft, and back.
    QList<QWidget *> reached;
    // The loop stops when Tab returns to a widget already reached; 14 presses bound it if focus
    // never comes back.
    for (int i = 0; i < 14 && !reached.contains(QApplication::focusWidget()); ++i) {
        reached << QApplication::focusWidget();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (int id :
         {CDraftsDlg::kStudentList, CDraftsDlg::kAddStudent, CDraftsDlg::kPasteNames,
          CDraftsDlg::kRemoveStudent, CDraftsDlg::kNext, CDraftsDlg::kLimit, CDraftsDlg::kCount,
          CDraftsDlg::kCopy, CDraftsDlg::kCopyAll, CDraftsDlg::kExport, CDraftsDlg::kImport})
        QVERIFY2(reached.contains(Control(m_drafts, id)), qPrintable(QString::number(id)));

    // The whole class as rows for a spreadsheet.
    uitest::Click(Control(m_drafts, CDraftsDlg::kCopyAll));
    // One line per student: number, tab, name, tab, draft, with a newline after the last line as
    // well.
    QTRY_COMPARE(QApplication::clipboard()->text(),
                 "1\t一郎\t一郎は走る。\n2\t二郎\t二郎は歌う。\n3\t三郎\t三郎は描く。\n");
    List()->setCurrentCell(1, CDraftsDlg::kNameColumn);
    // Copy takes only the current student's draft.
    uitest::Click(Control(m_drafts, CDraftsDlg::kCopy));
    QTRY_COMPARE(QApplication::clipboard()->text(), drafts[1]);

    // Removing a student with a draft asks first.
    m_seams->answers = QStringList{"キャンセル", "削除"};
    uitest::Click(Control(m_drafts, CDraftsDlg::kRemoveStudent));
    QCOMPARE(List()->rowCount(), 3);
    uitest::Click(Control(m_drafts, CDraftsDlg::kRemoveStudent));
    QCOMPARE(List()->rowCount(), 2);
    QCOMPARE(m_seams->questions.size(), 2);
    QCOMPARE(Draft(1), drafts[2]);
}

void TestDraftsWindow::showsSharedSentences()
{
    QVERIFY(OpenDrafts());
    PasteNames({"太郎", "花子", "次郎"});
    // "太郎は明るい。" and "花子は明るい。" differ only in each student's own name, and the expected marks "110"
    // count them as one shared sentence; "静かだ。" is shared with no one.
    const QStringList drafts{"太郎は明るい。よく学ぶ。", "花子は明るい。", "静かだ。"};
    for (int i = 0; i < 3; ++i) {
        List()->setCurrentCell(i, CDraftsDlg::kNameColumn);
        Editor()->setPlainText(drafts[i]);
    }
    // One digit per row, 1 where the shared column shows anything; for example "110" means the
    // first two rows are marked.
    const auto marks = [this] {
        QString text;
        for (int row = 0; row < List()->rowCount(); ++row)
            text += List()->item(row, CDraftsDlg::kSharedColumn)->text().isEmpty() ? '0' : '1';
        return text;
    };
    QCOMPARE(marks(), QStringLiteral("110"));
    List()->setCurrentCell(0, CDraftsDlg::kNameColumn);
    QCOMPARE(Described(Editor()), QStringLiteral("ほかの生徒と同じ文が1つあります"));
    QCOMPARE(Editor()->MarkedTexts(), QStringList{QStringLiteral("太郎は明るい。")});
    // Checks for an exact pixel match with kSharedColor anywhere in the viewport.
    const auto painted = [this] {
        const QImage image = Editor()->viewport()->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == CDraftsDlg::kSharedColor)
                    return true;
            }
        }
        return false;
    };
    QVERIFY(painted());
    // A sentence typed before it: the mark moves with its sentence.
    QTest::keyClick(Editor(), Qt::Key_Home, Qt::ControlModifier);
    // An input method commit inserts "元気だ。" at the start: 4 characters, so the mark's start moves
    // from 0 to 4.
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("元気だ。"));
    QApplication::sendEvent(Editor(), &typed);
    QCOMPARE(Editor()->MarkedTexts(), QStringList{QStringLiteral("太郎は明るい。")});
    QCOMPARE(Editor()->Marks().front().start, 4);
    // Edited away.
    List()->setCurrentCell(1, CDraftsDlg::kNameColumn);
    QTest::keyClick(Editor(), Qt::Key_End, Qt::ControlModifier);
    // Row 1 loses its final "。", so its sentence no longer matches and the mark on row 0 goes too,
    // giving "000".
    QTest::keyClick(Editor(), Qt::Key_Backspace);
    QCOMPARE(marks(), QStringLiteral("000"));
    QVERIFY(Editor()->Marks().empty());
    QVERIFY(!painted());
    QCOMPARE(Described(Editor()), QString());
}

void TestDraftsWindow::countsAgainstLimit()
{
    QVERIFY(OpenDrafts());
    PasteNames({"太郎"});
    auto *count = Control<QLabel>(m_drafts, CDraftsDlg::kCount);
    auto *limit = Control<QSpinBox>(m_drafts, CDraftsDlg::kLimit);
    QCOMPARE(limit->value(), 200);
    QCOMPARE(limit->minimum(), 20);
    QCOMPARE(limit->maximum(), 1000);
    QCOMPARE(count->text(), QStringLiteral("0／200字"));
    // 15 + 10 = 25; the newline is not counted.
    Editor()->setPlainText(QString(15, QChar(u'あ')) + '\n' + QString(10, QChar(u'い')));
    QCOMPARE(count->text(), QStringLiteral("25／200字"));
    QCOMPARE(Described(count), QString());
    limit->setFocus();
    limit->selectAll();
    // selectAll makes the typed "20" replace 200; 20 is also the minimum.
    QTest::keyClicks(limit, QStringLiteral("20"));
    QTRY_COMPARE(count->text(), QStringLiteral("25／20字"));
    // 25 − 20 = 5 characters over the limit.
    QCOMPARE(Described(count), QStringLiteral("上限を5字超えています"));
    QCOMPARE(count->palette().color(QPalette::WindowText), CDraftsDlg::kOverLimitColor);
    QTest::keyClick(limit, Qt::Key_Up);
    QTest::keyClick(limit, Qt::Key_Up);
    QTest::keyClick(limit, Qt::Key_Up);
    QTest::keyClick(limit, Qt::Key_Up);
    QTest::keyClick(limit, Qt::Key_Up);
    // Five Up steps bring 20 to 25; a count equal to the limit is not over.
    QCOMPARE(count->text(), QStringLiteral("25／25字"));
    QCOMPARE(Described(count), QString());
    QVERIFY(count->palette().color(QPalette::WindowText) != CDraftsDlg::kOverLimitColor);
}

void TestDraftsWindow::namesForAssistiveTechnology_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("name");
    QTest::newRow("draft") << CDraftsDlg::kDraftEdit << "下書き本文";
    QTest::newRow("count") << CDraftsDlg::kCount << "字数";
    QTest::newRow("limit") << CDraftsDlg::kLimit << "字数の上限";
    QTest::newRow("class") << CDraftsDlg::kStudentList << "生徒";
    QTest::newRow("add") << CDraftsDlg::kAddStudent << "生徒を追加";
    QTest::newRow("paste") << CDraftsDlg::kPasteNames << "名前を貼り付け";
    QTest::newRow("remove") << CDraftsDlg::kRemoveStudent << "生徒を削除";
    QTest::newRow("previous") << CDraftsDlg::kPrevious << "前の生徒";
    QTest::newRow("next") << CDraftsDlg::kNext << "次の生徒";
    QTest::newRow("copy") << CDraftsDlg::kCopy << "コピー";
    QTest::newRow("copy all") << CDraftsDlg::kCopyAll << "全員分をコピー";
    QTest::newRow("export") << CDraftsDlg::kExport << "書き出す…";
    QTest::newRow("import") << CDraftsDlg::kImport << "読み込む…";
}

void TestDraftsWindow::namesForAssistiveTechnology()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QVERIFY(OpenDrafts());
    QWidget *control = Control(m_drafts, id);
    QVERIFY(control);
    QCOMPARE(Named(control), name);
    // Every named control must also be reachable with Tab.
    QVERIFY(control->focusPolicy() & Qt::TabFocus);
}

void TestDraftsWindow::isAWindowToAssistiveTechnology()
{
    QVERIFY(OpenDrafts());
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(m_drafts);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    // The accessible name is the caption the class itself reports.
    QCOMPARE(Named(m_drafts), CDraftsDlg::Caption());
}

void TestDraftsWindow::exportsAndReadsBack()
{
    QVERIFY(OpenDrafts());
    // A comma and quotes in the names exercise CSV quoting on export.
    PasteNames({"山田,太郎", "\"花子\""});
    List()->setCurrentCell(0, CDraftsDlg::kNameColumn);
    Editor()->setPlainText(QStringLiteral("一行目。\n二行目、\"引用\"。"));
    QTemporaryDir dir;
    m_seams->path = dir.filePath("class.csv");
    uitest::Click(Control(m_drafts, CDraftsDlg::kExport));
    QFile file(m_seams->path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    // The byte-order mark comes first and each record ends in \r\n. "山田,太郎" is quoted because of
    // its comma. The draft is quoted because it has a newline, which stays \n, and each inner
    // quote is doubled. "\"花子\"" becomes """花子""". The second student's empty draft leaves a
    // trailing empty field.
    QCOMPARE(written,
             QByteArray("\xEF\xBB\xBF") +
                 QStringLiteral(
                     "番号,名前,所見\r\n1,\"山田,太郎\",\"一行目。\n二行目、\"\"引用\"\"。\"\r\n"
                     "2,\"\"\"花子\"\"\",\r\n")
                     .toUtf8());

    // A spreadsheet saves it again in Shift_JIS; reading it replaces the
    // class after asking.
    QStringEncoder toCp932("windows-31j");
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file is replaced in place, written as Shift_JIS without a byte-order mark.
    file.write(toCp932.encode(QStringLiteral("番号,名前,所見\r\n7,髙橋①,明るい。\r\n")));
    file.close();
    // One question, answered 読み込む, then no message.
    m_seams->answers = QStringList{"読み込む"};
    uitest::Click(Control(m_drafts, CDraftsDlg::kImport));
    QCOMPARE(m_seams->messages, QStringList());
    QCOMPARE(m_seams->questions.size(), 1);
    QCOMPARE(List()->rowCount(), 1);
    // The number comes from the file as 7; the student is not renumbered to 1.
    QCOMPARE(List()->item(0, CDraftsDlg::kNumberColumn)->text(), QStringLiteral("7"));
    QCOMPARE(List()->item(0, CDraftsDlg::kNameColumn)->text(), QStringLiteral("髙橋①"));
    QCOMPARE(Editor()->toPlainText(), QStringLiteral("明るい。"));
}

void TestDraftsWindow::refusesBadFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");
    QTest::newRow("columns") << QByteArray("\xEF\xBB\xBF番号,名前,所見\n1,a\n")
                             << "読み込めませんでした。\n2行目：列が3つではなく2つあります";
    QTest::newRow("undecodable") << QByteArray("番号,名前,所見\n1,a,b\n2,c,\xFF\xFF\n")
                                 << "読み込めませんでした。\n3行目：文字コードを読み取れません"
                                    "（UTF-8でもShift_JISでもありません）";
    // With the byte-order mark present, invalid UTF-8 is refused on its line rather than read as
    // Shift_JIS.
    QTest::newRow("undecodable after a mark")
        << QByteArray("\xEF\xBB\xBF番号,名前,所見\n1,a,\x82\xA0\n")
        << "読み込めませんでした。\n2行目：文字コードを読み取れません"
           "（UTF-8でもShift_JISでもありません）";
}

void TestDraftsWindow::refusesBadFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QVERIFY(OpenDrafts());
    PasteNames({"太郎"});
    Editor()->setPlainText(QStringLiteral("明るい。"));
    QTemporaryDir dir;
    m_seams->path = dir.filePath("bad.csv");
    QFile file(m_seams->path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    uitest::Click(Control(m_drafts, CDraftsDlg::kImport));
    QCOMPARE(m_seams->messages, QStringList{message});
    // A refused file asks nothing, and the class and the draft stay as they were.
    QVERIFY(m_seams->questions.isEmpty());
    QCOMPARE(List()->rowCount(), 1);
    QCOMPARE(Editor()->toPlainText(), QStringLiteral("明るい。"));
}

void TestDraftsWindow::asksBeforeEnding_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("ends");
    // Three ways of ending times three answers gives nine rows.
    for (const char *how : {"終了", "close", "Backspace"}) {
        QTest::addRow("%s, キャンセル", how) << how << "キャンセル" << false;
        QTest::addRow("%s, 保存せずに終了", how) << how << "保存せずに終了" << true;
        QTest::addRow("%s, 書き出して終了", how) << how << "書き出して終了" << true;
    }
}

void TestDraftsWindow::asksBeforeEnding()
{
    QFETCH(QString, how);
    QFETCH(QString, answer);
    QFETCH(bool, ends);
    QVERIFY(OpenDrafts());
    PasteNames({"太郎"});
    Editor()->setPlainText(QStringLiteral("明るい。"));
    QTemporaryDir dir;
    m_seams->path = dir.filePath("class.csv");
    m_seams->answers = QStringList{answer};
    // Counts how often the main window reports that it ended.
    QSignalSpy ended(m_dlg.get(), &tavik::CDialog::dialogEnded);
    const auto end = [this, &how] {
        if (how == "終了") {
            uitest::Click(Control(m_dlg.get(), CTavikDlg::kExitButton));
        } else if (how == "close") {
            m_dlg->close();
        } else {
            QWidget *exit = Control(m_dlg.get(), CTavikDlg::kExitButton);
            exit->setFocus();
            // Backspace on the focused exit button is a third way of ending.
            QTest::keyClick(exit, Qt::Key_Backspace);
        }
    };
    end();
    QCOMPARE(m_seams->questions, QStringList{"下書きは保存されていません。"});
    QCOMPARE(ended.size(), ends ? 1 : 0);
    // Only 書き出して終了 writes the file, to the path the save hook returns.
    QCOMPARE(QFile::exists(m_seams->path), answer == "書き出して終了");
    if (ends)
        return;
    // Nothing lost, and the window still up.
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(Editor()->toPlainText(), QStringLiteral("明るい。"));
    // Once written, ending asks no more.
    uitest::Click(Control(m_drafts, CDraftsDlg::kExport));
    end();
    QCOMPARE(m_seams->questions.size(), 1);
    QCOMPARE(ended.size(), 1);
}

// QTEST_MAIN rather than the GUI-less variant, because these tests create widgets.
QTEST_MAIN(TestDraftsWindow)
#include "TestDraftsWindow.moc"
