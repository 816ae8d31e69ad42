// The note under each sentence box's text, through the real main window on
// the record page: the length of the remark, and the mark of a remark copied
// whole, as assistive technology reads them and as they are drawn. Copies
// are real ones, by key or by the box's own menu, read back from the
// clipboard.
#include "UiTest.h"
#include "core/Catalogues.h"
#include "core/MatchList.h"
#include "framework/EditControl.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/common/PageDialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>

#include <memory>

using tavik::CTavikDlg;
using tavik::EditControl;

namespace {

using uitest::kBoxCount;
using uitest::kFirstBox;
using uitest::kRecordTab;

// 明朗・快活: a list long enough to scroll.
constexpr int kItem = 1017;

enum class Copy
{
    CtrlC,
    Menu,
    SelectAllKeys,
    Part,
};

// The length as a teacher counts it: one per character, whatever its size
// in UTF-16.
int Characters(const QString &text)
{
    return static_cast<int>(text.toUcs4().size());
}

QString Description(const QString &text, bool used)
{
    if (text.isEmpty())
        return {};
    const QString length = QStringLiteral("%1字").arg(Characters(text));
    return used ? length + QStringLiteral("、コピー済み") : length;
}

QString Note(const QString &text, bool used)
{
    if (text.isEmpty())
        return {};
    const QString length = QStringLiteral("%1字").arg(Characters(text));
    return used ? QStringLiteral("コピー済み・") + length : length;
}

} // namespace

class TestRemarkNotes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsEveryLength();
    void marksRemarkCopiedWhole_data();
    void marksRemarkCopiedWhole();
    void showsFourLinesWhole_data();
    void showsFourLinesWhole();

private:
    QWidget *Page() const { return m_dlg->Page(kRecordTab); }
    template <typename T = QWidget> T *Control(int id) const
    {
        return uitest::Control<T>(Page(), id);
    }
    EditControl *Box(int k) const { return Control<EditControl>(kFirstBox + k); }
    QScrollBar *Bar() const { return Control<QScrollBar>(1033); }
    // What assistive technology reads as the box's description.
    static QString Described(QWidget *box);
    // The description and the drawn note of box k for `text`.
    void VerifyNote(int k, const QString &text, bool used);
    // Box k shows its whole remark, and its note clear of the text.
    void VerifyWhole(int k);
    // Whether the note of box k is drawn: grey pixels where it lies.
    bool NoteDrawn(int k);
    void Click(int id);

    std::unique_ptr<CTavikDlg> m_dlg;
};

void TestRemarkNotes::init()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    QTabBar *tabs = m_dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl)->Bar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(kRecordTab).center());
    QTRY_VERIFY(Page()->isVisible());
}

void TestRemarkNotes::cleanup()
{
    m_dlg.reset();
}

QString TestRemarkNotes::Described(QWidget *box)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->text(QAccessible::Description) : QStringLiteral("(none)");
}

void TestRemarkNotes::VerifyNote(int k, const QString &text, bool used)
{
    EditControl *box = Box(k);
    QCOMPARE(box->toPlainText(), text);
    QCOMPARE(Described(box), Description(text, used));
    QCOMPARE(box->Note(), Note(text, used));
}

void TestRemarkNotes::Click(int id)
{
    auto *box = Control<QAbstractButton>(id);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

// Every filled box tells its length, drawn in grey under the text; an empty
// box tells nothing.
void TestRemarkNotes::showsEveryLength()
{
    for (int k = 0; k < kBoxCount; ++k)
        VerifyNote(k, QString(), false);
    auto *field = m_dlg->findChild<QLineEdit *>(QString::number(CTavikDlg::kKeywordField));
    field->setFocus();
    QInputMethodEvent words;
    words.setCommitString(QStringLiteral("ALT"));
    QApplication::sendEvent(field, &words);
    // A few remarks, fewer than the boxes: the rest stay empty.
    const QString countText = Control(1035)->property("text").toString();
    const int shown = countText.section(QChar(' '), 0, 0).toInt();
    QVERIFY2(shown > 0 && shown < kBoxCount, qPrintable(countText));
    for (int k = 0; k < kBoxCount; ++k) {
        const QString text = Box(k)->toPlainText();
        QCOMPARE(text.isEmpty(), k >= shown);
        VerifyNote(k, text, false);

        QCOMPARE(NoteDrawn(k), !text.isEmpty());
        if (!text.isEmpty())
            VerifyWhole(k);
    }
}

bool TestRemarkNotes::NoteDrawn(int k)
{
    EditControl *box = Box(k);
    const QImage image = box->grab().toImage().copy(box->NoteRect());
    int grey = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            grey +=
                pixel != Qt::white && pixel.red() == pixel.green() && pixel.green() == pixel.blue();
        }
    }
    return grey > 0;
}

void TestRemarkNotes::VerifyWhole(int k)
{
    EditControl *box = Box(k);
    const QList<QRect> lines = box->LineRects();
    const QRect text = box->viewport()->geometry();
    const QRect note = box->NoteRect();
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.last().bottom() <= text.bottom(), qPrintable(box->toPlainText()));
    QVERIFY(box->rect().contains(note));
    for (const QRect &line : lines)
        QVERIFY2(!line.intersects(note), qPrintable(box->toPlainText()));
}

void TestRemarkNotes::showsFourLinesWhole_data()
{
    QTest::addColumn<bool>("copied");
    QTest::newRow("length") << false;
    QTest::newRow("copied, length") << true;
}

// Every remark of the catalogues that takes four lines or fewer is shown
// whole, with nothing to scroll, its note readable beside it: beside the
// last line where that leaves room, else in the scroll bar's column.
void TestRemarkNotes::showsFourLinesWhole()
{
    QFETCH(bool, copied);
    auto *page = static_cast<tavik::CPageDialog *>(Page());
    tavik::MatchList all;
    for (int subject = 1; subject <= 5; ++subject) {
        for (const tavik::CatalogueEntry &entry : tavik::Catalogues::Subject(subject))
            all.Append(entry);
    }
    for (const auto catalogue : {tavik::Catalogues::Overall(), tavik::Catalogues::Record()}) {
        for (const tavik::CatalogueEntry &entry : catalogue)
            all.Append(entry);
    }
    page->ShowMatchList(all, 0);
    QMap<EditControl::NotePlace, int> fourLines;
    for (int first = 0; first + kBoxCount <= all.Count(); first += kBoxCount) {
        page->ShowEntries(first);
        for (int k = 0; k < kBoxCount; ++k) {
            EditControl *box = Box(k);
            const qsizetype lines = box->LineRects().size();
            if (lines > 4) {
                QCOMPARE(box->Place(), EditControl::NotePlace::Strip);
                continue;
            }
            if (copied && lines == 4 && !fourLines.contains(box->Place())) {
                QApplication::clipboard()->clear();
                QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
                QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
                QTRY_VERIFY(box->Note().startsWith(QStringLiteral("コピー済み")));
            }
            QVERIFY(box->Place() != EditControl::NotePlace::Strip);
            VerifyWhole(k);
            if (lines == 4 && !fourLines.contains(box->Place()))
                QVERIFY2(NoteDrawn(k), qPrintable(box->Note()));
            if (lines == 4)
                ++fourLines[box->Place()];
        }
    }
    // Both places were needed and seen.
    QVERIFY(fourLines.value(EditControl::NotePlace::Beside) > 0);
    QVERIFY(fourLines.value(EditControl::NotePlace::Column) > 0);
    qInfo() << "four-line remarks, note beside:" << fourLines.value(EditControl::NotePlace::Beside)
            << "in the column:" << fourLines.value(EditControl::NotePlace::Column);
}

void TestRemarkNotes::marksRemarkCopiedWhole_data()
{
    QTest::addColumn<Copy>("copy");
    QTest::addColumn<bool>("marks");
    QTest::newRow("double-click, Ctrl+C") << Copy::CtrlC << true;
    QTest::newRow("double-click, the menu's Copy") << Copy::Menu << true;
    QTest::newRow("Ctrl+A, Ctrl+C") << Copy::SelectAllKeys << true;
    QTest::newRow("a part, Ctrl+C") << Copy::Part << false;
}

// A remark copied whole is marked wherever it is shown again: in another
// box after scrolling, and after the list is built anew.
void TestRemarkNotes::marksRemarkCopiedWhole()
{
    QFETCH(Copy, copy);
    QFETCH(bool, marks);
    Click(kItem);
    EditControl *box = Box(1);
    const QString remark = box->toPlainText();
    const QString next = Box(2)->toPlainText();
    QVERIFY(!remark.isEmpty() && Bar()->isEnabled());

    QApplication::clipboard()->clear();
    if (copy == Copy::SelectAllKeys) {
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    } else {
        QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(30, 10));
    }
    if (copy == Copy::Part)
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    if (copy == Copy::Menu) {
        const QPoint at(30, 10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->viewport()->mapToGlobal(at));
        QApplication::sendEvent(box->viewport(), &event);
        QMenu *menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        QAction *copyAction = menu->findChild<QAction *>(QStringLiteral("edit-copy"));
        QVERIFY(copyAction && copyAction->isEnabled());
        copyAction->trigger();
        menu->close();
    } else {
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    }
    // The remark alone, without the note.
    QTRY_COMPARE(QApplication::clipboard()->text(), marks ? remark : remark.chopped(1));
    VerifyNote(1, remark, marks);
    VerifyNote(2, next, false);

    Bar()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Bar(), Qt::Key_Down);
    VerifyNote(0, remark, marks);
    VerifyNote(1, next, false);

    // Nothing ticked, then the same box again: a new list from its start.
    Click(kItem);
    Click(kItem);
    VerifyNote(1, remark, marks);
}

QTEST_MAIN(TestRemarkNotes)
#include "TestRemarkNotes.moc"
