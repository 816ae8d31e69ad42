// The program writes nothing. Every folder where a desktop program keeps
// settings, data, caches or state is pointed into a fresh temporary folder
// before the application object exists; then the window is used as a teacher
// would (clicks on every page, scrolling, a double-click and a copy), and
// afterwards nothing at all may have appeared there: no file, no folder.
// The same for the drafts window, its file dialog opened and closed, with
// the class written only to the file the teacher names.
#include "UiTest.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/drafts/DraftsDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <cstdio>
#include <utility>

using tavik::CDialog;
using tavik::CTavikDlg;
using tavik::TabControl;

namespace {

// The variables that say where a program may write, each set to its own
// empty folder under the temporary one. The runtime folder too, which the
// toolkit asks for; it must belong to the user alone.
constexpr const char *kWritableFolders[] = {
    "HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
    "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR",
};

QString FolderOf(const QString &root, const char *variable)
{
    return QDir(root).filePath(QString::fromLatin1(variable).toLower());
}

// Every file and folder under `root` but the empty folders set up at the start.
// Nothing is let through: neither the program nor the toolkit beneath it (its
// font cache included) writes there.
QStringList Written(const QString &root)
{
    QStringList written;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        bool preparedFolder = false;
        for (const char *variable : kWritableFolders)
            preparedFolder = preparedFolder || path == FolderOf(root, variable);
        if (!preparedFolder)
            written << QDir(root).relativeFilePath(path);
    }
    written.sort();
    return written;
}

using uitest::Control;

using uitest::Click;

} // namespace

class TestWritesNothing : public QObject
{
    Q_OBJECT

public:
    explicit TestWritesNothing(const QString &root) : m_root(root) {}

private slots:
    void usesWindowWritingNothing();
    void usesDraftsWritingOnlyTheirFile();

private:
    void UseSubjectPage(CTavikDlg &dlg);
    void UseOverallPage(CTavikDlg &dlg);
    void UseRecordPage(CTavikDlg &dlg);
    void ChooseTab(CTavikDlg &dlg, int index);

    QString m_root;
};

void TestWritesNothing::ChooseTab(CTavikDlg &dlg, int index)
{
    QTabBar *bar = Control<TabControl>(&dlg, CTavikDlg::kTabControl)->Bar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QTRY_VERIFY(dlg.Page(index)->isVisible());
}

void TestWritesNothing::UseSubjectPage(CTavikDlg &dlg)
{
    CDialog *page = dlg.Page(0);
    Click(Control(page, 1004)); // second year
    QWidget *mathematics = Control(page, 1007);
    QTest::mouseClick(mathematics, Qt::LeftButton, {}, mathematics->rect().center());
    QWidget *panel = Control(page, 146);
    QTRY_VERIFY(panel->isVisible());
    // The popup of a combo box cannot be clicked offscreen: the test selects
    // the entry and reports the choice as the popup would.
    auto *combo = Control<QComboBox>(panel, 1016);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    uitest::WheelDown(page, QPointF(288, 620));
    Control<QScrollBar>(page, 1033)->triggerAction(QAbstractSlider::SliderPageStepAdd);

    // Double-click a sentence and copy it.
    auto *box = Control<QPlainTextEdit>(page, 1037);
    QVERIFY(!box->toPlainText().isEmpty());
    QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
    QTRY_COMPARE(QApplication::focusWidget(), box);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::clipboard()->text(), box->toPlainText());
}

void TestWritesNothing::UseOverallPage(CTavikDlg &dlg)
{
    ChooseTab(dlg, 1);
    CDialog *page = dlg.Page(1);
    Click(Control(page, 1003));
    Click(Control(page, 1017));
    uitest::WheelDown(page, QPointF(288, 620));
    Click(Control(page, 1009));
}

void TestWritesNothing::UseRecordPage(CTavikDlg &dlg)
{
    ChooseTab(dlg, 2);
    CDialog *page = dlg.Page(2);
    Click(Control(page, 1017));
    Click(Control(page, 1029));
    Control<QScrollBar>(page, 1033)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QWidget *clearAll = Control(page, 1001);
    QTest::mouseClick(clearAll, Qt::LeftButton, {}, clearAll->rect().center());
}

void TestWritesNothing::usesWindowWritingNothing()
{
    int messages = 0;
    const uitest::MessageBoxHook hook([&messages](QWidget *, const QString &) { ++messages; });
    {
        CTavikDlg dlg;
        QVERIFY(dlg.Create(nullptr));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        UseSubjectPage(dlg);
        UseOverallPage(dlg);
        UseRecordPage(dlg);
        ChooseTab(dlg, 0);
        // Let the window paint what it shows.
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QCOMPARE(messages, 0);
    const QStringList written = Written(m_root);
    QVERIFY2(written.isEmpty(), qPrintable(QStringLiteral("written: ") + written.join(", ")));
}

void TestWritesNothing::usesDraftsWritingOnlyTheirFile()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString path = elsewhere.filePath(QStringLiteral("class.csv"));
    {
        CTavikDlg dlg;
        QVERIFY(dlg.Create(nullptr));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        uitest::Click(Control(&dlg, CTavikDlg::kDraftsButton));
        tavik::CDraftsDlg *drafts = dlg.DraftsWindow();
        QVERIFY(drafts);
        QApplication::clipboard()->setText(QStringLiteral("山田太郎\n佐藤花子"));
        uitest::Click(Control(drafts, tavik::CDraftsDlg::kPasteNames));
        Control<QPlainTextEdit>(drafts, tavik::CDraftsDlg::kDraftEdit)
            ->setPlainText(QStringLiteral("明るい。"));
        uitest::Click(Control(drafts, tavik::CDraftsDlg::kCopyAll));

        // The real file dialog, opened and closed as a teacher would, then
        // the file named.
        bool rejected = false;
        QTimer closer;
        connect(&closer, &QTimer::timeout, [&rejected] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                dialog->reject();
                rejected = true;
            }
        });
        closer.start(10);
        uitest::Click(Control(drafts, tavik::CDraftsDlg::kExport));
        closer.stop();
        QVERIFY(rejected);
        const auto saved = std::exchange(tavik::CDraftsDlg::s_saveFileName,
                                         [&path](QWidget *, const QString &) { return path; });
        uitest::Click(Control(drafts, tavik::CDraftsDlg::kExport));
        tavik::CDraftsDlg::s_saveFileName = saved;
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QVERIFY(QFile::exists(path));
    const QStringList written = Written(m_root);
    QVERIFY2(written.isEmpty(), qPrintable(QStringLiteral("written: ") + written.join(", ")));
}

// The folders are set before the application object exists, so that Qt and
// everything beneath it sees them from the start.
int main(int argc, char **argv)
{
    QTemporaryDir root;
    if (!root.isValid()) {
        std::fprintf(stderr, "FAIL! no temporary folder: %s\n", qPrintable(root.errorString()));
        return 1;
    }
    for (const char *variable : kWritableFolders) {
        const QString folder = FolderOf(root.path(), variable);
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    int result = 0;
    {
        QApplication app(argc, argv);
        TestWritesNothing test(root.path());
        result = QTest::qExec(&test, argc, argv);
    }
    // Nor when the application object has gone.
    const QStringList written = Written(root.path());
    if (!written.isEmpty()) {
        std::fprintf(stderr, "FAIL! written after the application ended: %s\n",
                     qPrintable(written.join(QStringLiteral(", "))));
        return 1;
    }
    return result;
}

#include "TestWritesNothing.moc"
