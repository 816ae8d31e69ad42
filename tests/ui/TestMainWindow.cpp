// The main window through its real widgets: its frame, the coloured tabs,
// the keys that must not close it, the ways that end it and the manual
// button, which opens the manual once however it is pressed.
#include "UiTest.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>

using tavik::CDialog;
using tavik::CTavikDlg;
using tavik::TabControl;

namespace {

// The caption and fill colour that the tests expect of one tab; kTabs holds one row per tab, in
// tab order.
struct TabRow
{
    // UTF-16 text, turned into a QString with QString::fromUtf16 before it is compared with the
    // tab control's own caption.
    const char16_t *caption;
    // The colour that fills the tab's background, whether or not the tab is selected; every pixel
    // that is not a letter must match it exactly.
    QRgb color;
};

// Written out here, apart from the program's own table.
constexpr TabRow kTabs[] = {
    {u"教科別文例　", qRgb(51, 153, 255)},
    {u"総合所見文例　", qRgb(143, 213, 0)},
    {u"指導要録・調査書所見文例　", qRgb(255, 0, 102)},
};
// Must equal the number of rows in kTabs, because every loop over the tabs indexes kTabs with it.
constexpr int kTabCount = 3;

// The caption starts 8 pixels right of the tab's left edge.
constexpr int kTextIndent = 8;

// Where the keyboard focus is when a key is pressed.
enum class Focus
{
    ExitButton,
    TabBar,
    // Page0 to Page2 must stay consecutive and in tab order, because FocusOn finds the page index
    // as the distance from Page0.
    Page0,
    Page1,
    Page2,
};

// How the manual button is pressed.
enum class Gesture
{
    Click,
    DoubleClick,
    AccessiblePress,
    Space, // Tab from the keyword field, then Space
};

// How a modal run of the window is ended.
enum class Ending
{
    ExitClick,
    ExitSpace,
    Backspace,
    CloseWindow,
};

// A pixel of a tab is its colour, white, or the blend of the two that the
// smoothed edges of the letters give.
bool IsTabBlend(QRgb pixel, QRgb color)
{
    // Each row pairs a channel of the pixel with the same channel of the tab colour, in red,
    // green, blue order.
    const int channels[3][2] = {
        {qRed(pixel), qRed(color)}, {qGreen(pixel), qGreen(color)}, {qBlue(pixel), qBlue(color)}};
    // The share of white, read from the channel that is furthest from white.
    int widest = 0;
    // The channel with the smallest base value shows the blend most clearly; on a tie, the earlier
    // channel is used.
    for (int c = 1; c < 3; ++c)
        if (channels[c][1] < channels[widest][1])
            widest = c;
    // Worked example for the first tab, colour (51,153,255), and the pixel (153,204,255): red is
    // the widest, so white = (153-51)/(255-51) = 0.5.
    const double white =
        double(channels[widest][0] - channels[widest][1]) / double(255 - channels[widest][1]);
    // A little room on each side of 0 and 1 lets exact tab colour and exact white pass despite
    // rounding.
    if (white < -0.02 || white > 1.02)
        return false;
    for (const auto &[value, base] : channels) {
        // Every channel must lie within 3 of the same blend; in the example, green is 153+0.5*102
        // = 204 and blue is 255, so the pixel passes.
        if (std::abs(value - (base + white * (255 - base))) > 3.0)
            return false;
    }
    return true;
}

} // namespace

// init gives each test function, and each data row, a freshly created and shown window, and
// cleanup destroys it, so no state carries from one row to the next.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void hasFixedFrame();
    void startsOnFirstTab();
    void hasExactCaptions();
    void showsEveryCaptionWhole();
    void drawsTabColours_data();
    void drawsTabColours();
    void switchesPagesByKeyboard();
    void filtersKeys_data();
    void filtersKeys();
    void endsOnExitClick();
    void endsOnClose();
    void endsModalRun_data();
    void endsModalRun();
    void opensManual_data();
    void opensManual();

private:
    // Finds a direct child of the window whose object name is the given id; it gives null when no
    // such child exists or it is not a T.
    template <typename T = QWidget> T *Control(const char *id) const
    {
        return m_dlg->findChild<T *>(QLatin1String(id), Qt::FindDirectChildrenOnly);
    }
    TabControl *Tabs() const { return Control<TabControl>("1000"); }
    QWidget *ExitButton() const { return Control("1"); }
    void ClickTab(int index);
    // Puts the focus there as a user would; returns the widget that should have it.
    QWidget *FocusOn(Focus focus);
    QString ManualPath() const;

    std::unique_ptr<CTavikDlg> m_dlg;
    // Holds the program's URL opener while the test's recorder takes its place, so that cleanup
    // can put it back.
    std::function<void(const QUrl &)> m_openUrl;
    // While set, message boxes only increment m_messages; the tests require that count to stay at
    // zero.
    std::optional<uitest::MessageBoxHook> m_messageBox;
    // Every URL the window asks to open, in order; opensManual uses it to check that the manual
    // opens exactly once.
    QList<QUrl> m_opened;
    int m_messages = 0;
};

void TestMainWindow::init()
{
    // Save before replacing: with the order swapped, the saved value would be the test's own
    // lambda, which captures this, and cleanup would leave it installed.
    m_openUrl = CTavikDlg::s_openUrl;
    m_opened.clear();
    m_messages = 0;
    CTavikDlg::s_openUrl = [this](const QUrl &url) { m_opened << url; };
    m_messageBox.emplace([this](QWidget *, const QString &) { ++m_messages; });

    // Both hooks are in place before the window is created and shown.
    m_dlg = std::make_unique<CTavikDlg>();
    QVERIFY(m_dlg->Create(nullptr));
    m_dlg->show();
    // Key and mouse events go to the active window, so every test needs it active first.
    QVERIFY(QTest::qWaitForWindowActive(m_dlg.get()));
    QVERIFY(Tabs());
}

void TestMainWindow::cleanup()
{
    // The window is destroyed before the hooks are restored, so anything it does while closing
    // still reaches the test's hooks.
    m_dlg.reset();
    // Deletes the stub manual that opensManual may have written; when there is no file, nothing
    // happens.
    QFile::remove(ManualPath());
    CTavikDlg::s_openUrl = m_openUrl;
    m_messageBox.reset();
}

QString TestMainWindow::ManualPath() const
{
    // The manual is looked up beside the test executable, which is also where opensManual writes
    // its stub.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/riyou.pdf");
}

void TestMainWindow::ClickTab(int index)
{
    QTabBar *bar = Tabs()->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    // Polls until the click has changed the selection, since a click on the bar need not switch
    // tabs at once.
    QTRY_COMPARE(Tabs()->GetCurSel(), index);
}

QWidget *TestMainWindow::FocusOn(Focus focus)
{
    QWidget *target = nullptr;
    switch (focus) {
    case Focus::ExitButton:
        target = ExitButton();
        target->setFocus(Qt::TabFocusReason);
        break;
    case Focus::TabBar:
        // A click on a tab gives the tab control the focus.
        ClickTab(1);
        target = Tabs()->Bar();
        break;
    case Focus::Page0:
    case Focus::Page1:
    case Focus::Page2: {
        // For example, Page2 gives 4 - 2 = 2, the third tab.
        const int index = static_cast<int>(focus) - static_cast<int>(Focus::Page0);
        ClickTab(index);
        // The first sentence box lies on every page.
        target = m_dlg->Page(index)->findChild<QWidget *>(QStringLiteral("1037"),
                                                          Qt::FindDirectChildrenOnly);
        target->setFocus(Qt::MouseFocusReason);
        break;
    }
    }
    return target;
}

void TestMainWindow::hasFixedFrame()
{
    // 567 x 446 dialog units.
    const QSize size(992, 669);
    // Current, minimum and maximum size all the same means the user cannot resize the window.
    QCOMPARE(m_dlg->size(), size);
    QCOMPARE(m_dlg->minimumSize(), size);
    QCOMPARE(m_dlg->maximumSize(), size);
    QCOMPARE(m_dlg->windowTitle(), QStringLiteral("Tavik"));
    QVERIFY(m_dlg->isWindow());
    const Qt::WindowFlags flags = m_dlg->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!m_dlg->windowIcon().isNull());

    auto *exit = qobject_cast<QPushButton *>(ExitButton());
    QVERIFY(exit);
    QCOMPARE(exit->text(), QStringLiteral("終了"));
    QVERIFY(Control("1037"));
}

void TestMainWindow::startsOnFirstTab()
{
    QCOMPARE(Tabs()->GetCurSel(), 0);
    QVERIFY(m_dlg->Page(0)->isVisible());
    QVERIFY(!m_dlg->Page(1)->isVisible());
    QVERIFY(!m_dlg->Page(2)->isVisible());
}

void TestMainWindow::hasExactCaptions()
{
    QCOMPARE(Tabs()->GetItemCount(), kTabCount);
    for (int i = 0; i < kTabCount; ++i) {
        const QString caption = Tabs()->GetItemText(i);
        QCOMPARE(caption, QString::fromUtf16(kTabs[i].caption));
        // Each caption ends with exactly one ideographic space, U+3000, never two.
        QVERIFY(caption.endsWith(QChar(0x3000)));
        QVERIFY(!caption.endsWith(QStringLiteral("\u3000\u3000")));
    }
}

void TestMainWindow::showsEveryCaptionWhole()
{
    TabControl *tabs = Tabs();
    QTabBar *bar = tabs->Bar();
    const QFontMetrics metrics(m_dlg->font());
    for (int i = 0; i < kTabCount; ++i) {
        const QRect rect = tabs->GetItemRect(i);
        QCOMPARE(rect.height(), 24);
        // The indent plus the caption's width in the window's font must fit within the tab, or the
        // caption would be cut off.
        QVERIFY2(kTextIndent + metrics.horizontalAdvance(tabs->GetItemText(i)) <= rect.width(),
                 qPrintable(QStringLiteral("tab %1 is %2 wide").arg(i).arg(rect.width())));
        QVERIFY(tabs->rect().contains(rect));
        QVERIFY(bar->rect().contains(bar->tabRect(i)));
    }
    // The tabs lie side by side.
    QVERIFY(tabs->GetItemRect(0).right() < tabs->GetItemRect(1).left());
    QVERIFY(tabs->GetItemRect(1).right() < tabs->GetItemRect(2).left());
}

void TestMainWindow::drawsTabColours_data()
{
    QTest::addColumn<int>("selected");
    for (int i = 0; i < kTabCount; ++i)
        QTest::addRow("tab %d selected", i) << i;
}

void TestMainWindow::drawsTabColours()
{
    QFETCH(int, selected);
    ClickTab(selected);
    for (int i = 0; i < kTabCount; ++i)
        QCOMPARE(m_dlg->Page(i)->isVisible(), i == selected);

    QTabBar *bar = Tabs()->Bar();
    // The grab is in device pixels while tabRect is in logical pixels, so each rectangle is scaled
    // by the ratio; at ratio 2, a tab at (10,0) of 100x24 covers (20,0) of 200x48.
    const QImage image = bar->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QFontMetrics metrics(bar->font());
    for (int i = 0; i < kTabCount; ++i) {
        const QRgb color = kTabs[i].color;
        const QRect rect = bar->tabRect(i);
        const QRect pixels(rect.topLeft() * ratio, rect.size() * ratio);
        // Sampled 2 pixels in from opposite corners, away from the tab's edge, to show the fill
        // reaches both ends.
        QCOMPARE(QColor(image.pixel(pixels.topLeft() + QPoint(2, 2))), QColor(color));
        QCOMPARE(QColor(image.pixel(pixels.bottomRight() - QPoint(2, 2))), QColor(color));

        int white = 0;
        int lightest = 0;
        QRect letters;
        // Every pixel of the tab is checked; the loop counts pure white pixels, tracks the
        // lightest pixel for the failure message and grows the letters' bounding box to cover
        // every pixel that differs from the tab colour.
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (!IsTabBlend(pixel, color))
                    QFAIL(qPrintable(QStringLiteral("tab %1: pixel %2 at %3,%4 is neither its "
                                                    "colour nor white")
                                         .arg(i)
                                         .arg(QColor(pixel).name())
                                         .arg(x)
                                         .arg(y)));
                if (QColor(pixel) == QColor(Qt::white))
                    ++white;
                lightest = std::max(lightest, std::min({qRed(pixel), qGreen(pixel), qBlue(pixel)}));
                if (pixel != color)
                    letters |= QRect(x, y, 1, 1);
            }
        }
        // More than 20 pure white pixels shows that the letters are drawn white and not only
        // blended with the fill.
        QVERIFY2(white > 20, qPrintable(QStringLiteral("tab %1: %2 white pixels, the lightest %3")
                                            .arg(i)
                                            .arg(white)
                                            .arg(lightest)));
        // The letters begin at the indent and end inside the tab.
        const int left = rect.left() + kTextIndent;
        // One logical pixel of slack on each side allows for smoothed letter edges.
        QVERIFY(letters.left() >= (left - 1) * ratio);
        QVERIFY(letters.right() <=
                (left + metrics.horizontalAdvance(Tabs()->GetItemText(i)) + 1) * ratio);
        QVERIFY(letters.right() < pixels.right());
        // The letters start no higher than 7 pixels below the tab's top, less one pixel of slack.
        QVERIFY(letters.top() >= (rect.top() + 7 - 1) * ratio);
    }
}

void TestMainWindow::switchesPagesByKeyboard()
{
    // The tab control is one stop in the tab order, right after "終了".
    QWidget *exit = FocusOn(Focus::ExitButton);
    QTRY_COMPARE(QApplication::focusWidget(), exit);
    QTest::keyClick(exit, Qt::Key_Tab);
    // The cast is needed because QTRY_COMPARE needs both values to have the same type.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Tabs()->Bar()));

    const struct
    {
        Qt::Key key;
        int tab;
    } steps[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Left, 0}};
    for (const auto &step : steps) {
        // The key goes to whichever widget holds the focus, and the focus should still be on the
        // tab bar.
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QTRY_COMPARE(Tabs()->GetCurSel(), step.tab);
        for (int i = 0; i < kTabCount; ++i)
            QCOMPARE(m_dlg->Page(i)->isVisible(), i == step.tab);
    }
}

void TestMainWindow::filtersKeys_data()
{
    QTest::addColumn<Focus>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("ends");
    const struct
    {
        const char *name;
        Focus focus;
        bool ownControl;
    } places[] = {
        {"exit button", Focus::ExitButton, true}, {"tab bar", Focus::TabBar, true},
        {"subject page", Focus::Page0, false},    {"overall page", Focus::Page1, false},
        {"record page", Focus::Page2, false},
    };
    const struct
    {
        const char *name;
        int key;
    } keys[] = {
        {"Return", Qt::Key_Return},
        {"Enter", Qt::Key_Enter},
        {"Escape", Qt::Key_Escape},
        {"Backspace", Qt::Key_Backspace},
    };
    for (const auto &place : places) {
        for (const auto &key : keys) {
            // Only Backspace ends the dialog, and only when the focus is on the exit button or the
            // tab bar; in the sentence box on any page, and for the other keys anywhere, nothing
            // ends.
            const bool ends = place.ownControl && key.key == Qt::Key_Backspace;
            QTest::addRow("%s on %s", key.name, place.name) << place.focus << key.key << ends;
        }
    }
}

void TestMainWindow::filtersKeys()
{
    QFETCH(Focus, focus);
    QFETCH(int, key);
    QFETCH(bool, ends);

    QWidget *target = FocusOn(focus);
    QTRY_COMPARE(QApplication::focusWidget(), target);
    // The spy is made after the focus has moved, so it counts only what the key press causes.
    QSignalSpy ended(m_dlg.get(), &CDialog::dialogEnded);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(ended.count(), ends ? 1 : 0);
    if (ends)
        QCOMPARE(ended.at(0).at(0).toInt(), CDialog::IDOK);
    // Even when dialogEnded fires, the window must stay visible, and no message box may appear.
    QVERIFY(m_dlg->isVisible());
    QCOMPARE(m_messages, 0);
}

void TestMainWindow::endsOnExitClick()
{
    QSignalSpy ended(m_dlg.get(), &CDialog::dialogEnded);
    // Through the window at the button's centre, which the tab control's
    // display area overlaps.
    QWidget *exit = ExitButton();
    QTest::mouseClick(m_dlg->windowHandle(), Qt::LeftButton, {},
                      exit->mapTo(m_dlg.get(), exit->rect().center()));
    QCOMPARE(ended.count(), 1);
    QCOMPARE(ended.at(0).at(0).toInt(), CDialog::IDOK);
}

void TestMainWindow::endsOnClose()
{
    QSignalSpy ended(m_dlg.get(), &CDialog::dialogEnded);
    // close() returns true only if the close event was accepted.
    QVERIFY(m_dlg->close());
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_dlg->isVisible());
}

void TestMainWindow::endsModalRun_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("result");
    QTest::newRow("click on exit") << Ending::ExitClick << int(CDialog::IDOK);
    QTest::newRow("space on exit") << Ending::ExitSpace << int(CDialog::IDOK);
    QTest::newRow("backspace on exit") << Ending::Backspace << int(CDialog::IDOK);
    // Closing the window is the only ending that gives IDCANCEL; each way through the exit button
    // gives IDOK.
    QTest::newRow("close the window") << Ending::CloseWindow << int(CDialog::IDCANCEL);
}

void TestMainWindow::endsModalRun()
{
    QFETCH(Ending, ending);
    QFETCH(int, result);

    // What the application object does: a fresh window run modally.
    m_dlg = std::make_unique<CTavikDlg>();
    CTavikDlg *dlg = m_dlg.get();
    // The user acts once the modal loop runs.
    QTimer::singleShot(0, dlg, [dlg, ending] {
        auto *exit = dlg->findChild<QWidget *>(QStringLiteral("1"), Qt::FindDirectChildrenOnly);
        switch (ending) {
        case Ending::ExitClick:
            QTest::mouseClick(exit, Qt::LeftButton);
            break;
        case Ending::ExitSpace:
            QTest::keyClick(exit, Qt::Key_Space);
            break;
        case Ending::Backspace:
            QTest::keyClick(exit, Qt::Key_Backspace);
            break;
        case Ending::CloseWindow:
            dlg->close();
            break;
        }
    });
    // DoModal returns only once the timer's action has ended the run, and the value it returns
    // must match this row's result.
    QCOMPARE(dlg->DoModal(), result);
    QVERIFY(!dlg->isVisible());
}

void TestMainWindow::opensManual_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<Gesture>("gesture");
    const struct
    {
        const char *name;
        Gesture gesture;
    } gestures[] = {
        {"click", Gesture::Click},
        {"double-click", Gesture::DoubleClick},
        {"accessible press", Gesture::AccessiblePress},
        {"Space", Gesture::Space},
    };
    for (const auto &g : gestures) {
        // Each gesture is tried both with and without the manual, eight rows in all.
        QTest::addRow("%s, manual beside the program", g.name) << true << g.gesture;
        QTest::addRow("%s, no manual", g.name) << false << g.gesture;
    }
}

void TestMainWindow::opensManual()
{
    QFETCH(bool, present);
    QFETCH(Gesture, gesture);
    const QString path = ManualPath();
    // The row needs the path empty, so that `present` alone decides whether a manual exists.
    QVERIFY2(!QFile::exists(path), qPrintable(path + QStringLiteral(" is in the way")));
    if (present) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A PDF header is enough content, since the test's recorder replaces the opener and
        // nothing reads the file.
        file.write("%PDF-1.4\n");
    }

    QSignalSpy ended(m_dlg.get(), &CDialog::dialogEnded);
    QWidget *manual = Control("1037");
    // Through the window, as the window system delivers a click: the second
    // press of a double-click arrives as a double-click.
    QWindow *window = m_dlg->windowHandle();
    const QPoint centre = manual->mapTo(m_dlg.get(), manual->rect().center());
    switch (gesture) {
    case Gesture::Click:
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        break;
    case Gesture::DoubleClick:
        QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
        break;
    case Gesture::AccessiblePress: {
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(manual);
        QVERIFY(button && button->actionInterface());
        // Presses the button through its accessibility action, without any mouse or keyboard
        // event.
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        break;
    }
    case Gesture::Space: {
        // After the keyword field and the drafts button.
        QWidget *drafts = Control("1043");
        drafts->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), drafts);
        QTest::keyClick(drafts, Qt::Key_Tab);
        // In the tab order, the manual button must come right after the drafts button.
        QTRY_COMPARE(QApplication::focusWidget(), manual);
        QTest::keyClick(manual, Qt::Key_Space);
        break;
    }
    }

    // Exactly one URL shows that even a double-click opens the manual only once; with no manual,
    // nothing is opened.
    if (present)
        QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    else
        QVERIFY(m_opened.isEmpty());
    // A missing manual gives no message box, and pressing the button never ends the dialog or
    // hides the window.
    QCOMPARE(m_messages, 0);
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_dlg->isVisible());
}

// QTEST_MAIN creates the application object and runs every private slot in turn, with init before
// and cleanup after each test function and each data row.
QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
