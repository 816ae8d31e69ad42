// The real main window typed into through a real input method (ibus or
// fcitx5, each with mozc) under X, one key at a time with xdotool, as a
// teacher types; what a copy yields is read back from the clipboard with
// xclip. Run by run-ime-test, which starts the X server, the session bus
// and the input method; without them every test fails.
#include "core/KeywordFilter.h"
#include "core/subject/SubjectLookup.h"
#include "windows/app/TavikDlg.h"
#include "windows/common/PageDialog.h"
#include "windows/drafts/DraftsDlg.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

using tavik::CDraftsDlg;
using tavik::CTavikDlg;

namespace {

constexpr int kFirstBox = tavik::CPageDialog::kFirstBox;
constexpr int kCountLabel = tavik::CPageDialog::kCountLabel;
// Long enough for a key to go through the input method and back.
constexpr int kSettle = 600;

// What the input method last showed unconverted in a widget.
class PreeditWatch : public QObject
{
public:
    QString m_preedit;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::InputMethod)
            m_preedit = static_cast<QInputMethodEvent *>(event)->preeditString();
        return QObject::eventFilter(watched, event);
    }
};

void Xdotool(const QStringList &args)
{
    QCOMPARE(QProcess::execute(QStringLiteral("xdotool"), args), 0);
}

// Letters typed one by one, as a person types romaji.
void Type(const QString &romaji)
{
    Xdotool({"type", "--delay", "80", romaji});
}

void Key(const QString &key)
{
    Xdotool({"key", "--delay", "80", key});
}

void ClickAt(const QWidget *widget, QPoint local, int clicks = 1)
{
    const QPoint global = widget->mapToGlobal(local);
    Xdotool({"mousemove", "--sync", QString::number(global.x()), QString::number(global.y())});
    Xdotool({"click", "--repeat", QString::number(clicks), "--delay", "60", "1"});
}

// The first year's remarks of every subject that contain every word: what
// the subject page lists for the words alone.
QStringList Expected(const QString &words)
{
    const tavik::SubjectLookup lookup;
    tavik::MatchList list;
    lookup.FindGradeMatches(0, list);
    tavik::KeywordFilter::Keep(list, tavik::KeywordFilter::Split(words.toStdU16String()));
    QStringList texts;
    for (const std::u16string_view text : list.Texts())
        texts << QStringView(text).toString();
    return texts;
}

} // namespace

class TestImeInput : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void filtersOnCommit();
    void spaceBetweenWordsNarrows();
    void keysActOnUnconvertedText();
    void remarkCannotBeChanged();
    void textLeftUnconvertedStaysOutOfTheBox();
    void clearButtonEmptiesTheField();
    void clickLeavesUnconvertedTextOnce();
    void draftTypedWithNameAndCopied();

private:
    QLineEdit *Field() const
    {
        return m_dlg->findChild<QLineEdit *>(QString::number(CTavikDlg::kKeywordField));
    }
    QPlainTextEdit *Box(int k) const
    {
        return m_dlg->Page(0)->findChild<QPlainTextEdit *>(QString::number(kFirstBox + k));
    }
    QString Count() const
    {
        return m_dlg->Page(0)->findChild<QLabel *>(QString::number(kCountLabel))->text();
    }
    // Clicks into the field past its text and waits for the focus.
    void ClickField();
    // Types a word, converts it and commits it.
    void Commit(const QString &romaji, const QString &expected);
    // Kana typed and left unconverted.
    void LeaveUnconverted(const QString &romaji, const QString &kana);
    // What the clipboard holds, asked of X by another program.
    QString Clipboard();
    void Settle() { QTest::qWait(kSettle); }
    // Types a probe letter into the focused widget until the input method
    // shows it as kana, then takes it back.
    void WaitForInputMethod();

    std::unique_ptr<CTavikDlg> m_dlg;
    PreeditWatch m_watch;
};

void TestImeInput::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY2(!qEnvironmentVariableIsEmpty("QT_IM_MODULE"), "no input method chosen");
}

void TestImeInput::init()
{
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    m_dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    Field()->installEventFilter(&m_watch);
    m_watch.m_preedit.clear();
    QCOMPARE(Count(), QStringLiteral("0 件"));
}

void TestImeInput::cleanup()
{
    // Nothing left half typed for the next window.
    if (!m_watch.m_preedit.isEmpty()) {
        Key("Escape");
        Settle();
    }
    m_dlg.reset();
}

void TestImeInput::ClickField()
{
    QLineEdit *field = Field();
    ClickAt(field, QPoint(field->width() * 3 / 4, field->height() / 2));
    QTRY_COMPARE(QApplication::focusWidget(), field);
    // A new window's input context may take a moment to switch on: a key
    // typed before that arrives as a letter, and is taken back.
    bool ready = false;
    for (int attempt = 0; attempt < 10 && !ready; ++attempt) {
        Type(QStringLiteral("a"));
        ready = QTest::qWaitFor([&] { return m_watch.m_preedit == QStringLiteral("あ"); }, 2000);
        if (!ready) {
            QTRY_COMPARE(field->text(), QStringLiteral("a"));
            field->clear();
        }
    }
    QVERIFY2(ready, "the input method does not switch on in the field");
    Key("Escape");
    QTRY_COMPARE(m_watch.m_preedit, QString());
    QCOMPARE(field->text(), QString());
}

void TestImeInput::Commit(const QString &romaji, const QString &expected)
{
    const QString before = Field()->text();
    const QString count = Count();
    Type(romaji);
    QTRY_VERIFY2(!m_watch.m_preedit.isEmpty(), "the input method shows nothing unconverted");
    Key("space");
    Settle();
    // Nothing committed yet: the list stays.
    QCOMPARE(Field()->text(), before);
    QCOMPARE(Count(), count);
    Key("Return");
    QTRY_COMPARE(Field()->text(), before + expected);
    QTRY_VERIFY(m_watch.m_preedit.isEmpty());
}

void TestImeInput::LeaveUnconverted(const QString &romaji, const QString &kana)
{
    Type(romaji);
    QTRY_COMPARE(m_watch.m_preedit, kana);
}

QString TestImeInput::Clipboard()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    // This process owns the clipboard: its event loop answers xclip.
    [&] { QTRY_COMPARE_WITH_TIMEOUT(xclip.state(), QProcess::NotRunning, 10000); }();
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

// Nothing changes while kana are converted; the list follows the commit.
void TestImeInput::filtersOnCommit()
{
    ClickField();
    Type(QStringLiteral("kougousei"));
    QTRY_COMPARE(m_watch.m_preedit, QStringLiteral("こうごうせい"));
    QCOMPARE(Field()->text(), QString());
    QCOMPARE(Count(), QStringLiteral("0 件"));
    Key("space");
    QTRY_COMPARE(m_watch.m_preedit, QStringLiteral("光合成"));
    QCOMPARE(Count(), QStringLiteral("0 件"));
    Key("Return");
    QTRY_COMPARE(Field()->text(), QStringLiteral("光合成"));
    const qsizetype expected = Expected(QStringLiteral("光合成")).size();
    QVERIFY(expected > 0);
    QTRY_COMPARE(Count(), QStringLiteral("%1 件").arg(expected));
    QVERIFY(Box(0)->toPlainText().contains(QStringLiteral("光合成")));
}

// A space typed between two words is full-width; the list holds both.
void TestImeInput::spaceBetweenWordsNarrows()
{
    ClickField();
    Commit(QStringLiteral("kougousei"), QStringLiteral("光合成"));
    Key("space");
    QTRY_COMPARE(Field()->text(), QStringLiteral("光合成　"));
    Commit(QStringLiteral("sanso"), QStringLiteral("酸素"));
    const qsizetype expected = Expected(QStringLiteral("光合成　酸素")).size();
    QVERIFY(expected > 0 && expected < Expected(QStringLiteral("光合成")).size());
    QTRY_COMPARE(Count(), QStringLiteral("%1 件").arg(expected));
}

// Backspace and Escape act on the unconverted kana only, Return on nothing
// else; the window stays.
void TestImeInput::keysActOnUnconvertedText()
{
    ClickField();
    Commit(QStringLiteral("kougousei"), QStringLiteral("光合成"));
    const QString count = Count();
    LeaveUnconverted(QStringLiteral("sanso"), QStringLiteral("さんそ"));
    Key("BackSpace");
    QTRY_COMPARE(m_watch.m_preedit, QStringLiteral("さん"));
    QCOMPARE(Field()->text(), QStringLiteral("光合成"));
    Key("Escape");
    QTRY_COMPARE(m_watch.m_preedit, QString());
    Settle();
    QCOMPARE(Field()->text(), QStringLiteral("光合成"));
    Key("Return");
    Settle();
    QCOMPARE(Field()->text(), QStringLiteral("光合成"));
    QCOMPARE(Count(), count);
    QVERIFY(m_dlg->isVisible());
}

// Typed into a box with the input method on, nothing lands in the remark,
// and a copy yields the remark as written.
void TestImeInput::remarkCannotBeChanged()
{
    ClickField();
    Commit(QStringLiteral("kougousei"), QStringLiteral("光合成"));
    QPlainTextEdit *box = Box(0);
    const QString remark = box->toPlainText();
    QVERIFY(!remark.isEmpty());
    ClickAt(box->viewport(), QPoint(60, 12));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    Type(QStringLiteral("youso"));
    Key("space");
    Key("Return");
    Settle();
    QCOMPARE(box->toPlainText(), remark);
    ClickAt(box->viewport(), QPoint(60, 12), 2);
    QTRY_COMPARE(box->textCursor().selectedText(), remark);
    Key("ctrl+c");
    QTRY_COMPARE(Clipboard(), remark);
    QCOMPARE(box->accessibleDescription(),
             QStringLiteral("%1字、コピー済み").arg(remark.toUcs4().size()));
}

// Kana left unconverted when a box is clicked stand once, in the field,
// and narrow the list; the box keeps the catalogue's text.
void TestImeInput::textLeftUnconvertedStaysOutOfTheBox()
{
    ClickField();
    Commit(QStringLiteral("kougousei"), QStringLiteral("光合成"));
    Key("space");
    QTRY_COMPARE(Field()->text(), QStringLiteral("光合成　"));
    const QStringList expected = Expected(QStringLiteral("光合成　でき"));
    QVERIFY(expected.size() > 1);
    LeaveUnconverted(QStringLiteral("deki"), QStringLiteral("でき"));
    QPlainTextEdit *box = Box(1);
    ClickAt(box->viewport(), QPoint(60, 12));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTRY_COMPARE(Field()->text(), QStringLiteral("光合成　でき"));
    Settle();
    QCOMPARE(Field()->text(), QStringLiteral("光合成　でき"));
    QCOMPARE(Count(), QStringLiteral("%1 件").arg(expected.size()));
    for (int k = 0; k < 2; ++k)
        QCOMPARE(Box(k)->toPlainText(), expected.at(k));
    ClickAt(box->viewport(), QPoint(60, 12), 2);
    Key("ctrl+c");
    QTRY_COMPARE(Clipboard(), expected.at(1));
}

// The clear button with kana unconverted leaves the field empty, and the
// next word stands alone.
void TestImeInput::clearButtonEmptiesTheField()
{
    ClickField();
    Commit(QStringLiteral("kougousei"), QStringLiteral("光合成"));
    LeaveUnconverted(QStringLiteral("kougou"), QStringLiteral("こうごう"));
    QToolButton *button = nullptr;
    const auto *clear = Field()->findChild<QAction *>(QStringLiteral("clearKeywords"));
    for (QToolButton *candidate : Field()->findChildren<QToolButton *>()) {
        if (candidate->defaultAction() == clear)
            button = candidate;
    }
    QVERIFY(button && button->isVisible());
    ClickAt(button, button->rect().center());
    QTRY_COMPARE(Field()->text(), QString());
    Settle();
    QCOMPARE(Field()->text(), QString());
    QCOMPARE(Count(), QStringLiteral("0 件"));
    Commit(QStringLiteral("sanso"), QStringLiteral("酸素"));
    QCOMPARE(Field()->text(), QStringLiteral("酸素"));
}

// A click into the field with kana unconverted leaves them there once.
void TestImeInput::clickLeavesUnconvertedTextOnce()
{
    ClickField();
    Commit(QStringLiteral("kougousei"), QStringLiteral("光合成"));
    LeaveUnconverted(QStringLiteral("kougou"), QStringLiteral("こうごう"));
    ClickAt(Field(), QPoint(Field()->width() * 3 / 4, Field()->height() / 2));
    QTRY_COMPARE(Field()->text(), QStringLiteral("光合成こうごう"));
    Settle();
    QCOMPARE(Field()->text(), QStringLiteral("光合成こうごう"));
}

void TestImeInput::WaitForInputMethod()
{
    bool ready = false;
    for (int attempt = 0; attempt < 10 && !ready; ++attempt) {
        Type(QStringLiteral("a"));
        ready = QTest::qWaitFor([&] { return m_watch.m_preedit == QStringLiteral("あ"); }, 2000);
        if (!ready)
            Key("BackSpace");
    }
    QVERIFY2(ready, "the input method does not switch on");
    Key("Escape");
    QTRY_COMPARE(m_watch.m_preedit, QString());
}

// A name and a draft typed in Japanese through the input method land as
// converted, the count follows, and コピー yields what was typed.
void TestImeInput::draftTypedWithNameAndCopied()
{
    // Preedit of whichever widget has the focus: the name is typed into a
    // cell editor made on the fly.
    qApp->installEventFilter(&m_watch);
    ClickAt(m_dlg->findChild<QWidget *>(QString::number(CTavikDlg::kDraftsButton)), QPoint(8, 8));
    QTRY_VERIFY(m_dlg->DraftsWindow() && m_dlg->DraftsWindow()->isVisible());
    CDraftsDlg *drafts = m_dlg->DraftsWindow();
    drafts->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(drafts));
    auto *add = drafts->findChild<QPushButton *>(QString::number(CDraftsDlg::kAddStudent));
    ClickAt(add, QPoint(8, 8));
    auto *list = drafts->findChild<QTableWidget *>(QString::number(CDraftsDlg::kStudentList));
    QTRY_COMPARE(list->rowCount(), 1);
    QTRY_VERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
    WaitForInputMethod();
    Type(QStringLiteral("yamada"));
    QTRY_COMPARE(m_watch.m_preedit, QStringLiteral("やまだ"));
    Key("space");
    QTRY_COMPARE(m_watch.m_preedit, QStringLiteral("山田"));
    Key("Return");
    QTRY_VERIFY(m_watch.m_preedit.isEmpty());
    Key("Return");
    QTRY_COMPARE(list->item(0, CDraftsDlg::kNameColumn)->text(), QStringLiteral("山田"));

    auto *edit = drafts->findChild<QPlainTextEdit *>(QString::number(CDraftsDlg::kDraftEdit));
    ClickAt(edit->viewport(), QPoint(20, 12));
    QTRY_COMPARE(QApplication::focusWidget(), edit);
    WaitForInputMethod();
    Type(QStringLiteral("kougousei"));
    QTRY_COMPARE(m_watch.m_preedit, QStringLiteral("こうごうせい"));
    Key("space");
    Key("Return");
    QTRY_COMPARE(edit->toPlainText(), QStringLiteral("光合成"));
    auto *count = drafts->findChild<QLabel *>(QString::number(CDraftsDlg::kCount));
    QTRY_COMPARE(count->text(), QStringLiteral("3／200字"));
    ClickAt(drafts->findChild<QPushButton *>(QString::number(CDraftsDlg::kCopy)), QPoint(8, 8));
    QTRY_COMPARE(Clipboard(), QStringLiteral("光合成"));
    qApp->removeEventFilter(&m_watch);
}

QTEST_MAIN(TestImeInput)
#include "TestImeInput.moc"
