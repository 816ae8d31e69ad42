// An unknown template number or control identifier is a programming error:
// the one place that looks it up stops the program and names the number, in
// every build. Each look-up runs in a child process of this test, which
// must die with the number on its standard error.
#include "framework/DataExchange.h"
#include "framework/Dialog.h"
#include "windows/templates/Templates.h"

#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QTest>

#include <cstring>

using tavik::CDialog;
using tavik::Templates;

namespace {

// The overall page's template: radios from 1003, a scroll bar at 1033,
// no control 4711.
class Probe : public CDialog
{
public:
    Probe() : CDialog(Templates::Get(Templates::kOverallPage)) {}
    void Exchange(int id)
    {
        m_id = id;
        UpdateData(true);
    }

protected:
    void DoDataExchange(tavik::CDataExchange &dx) override
    {
        int value = 0;
        if (m_id != 0)
            tavik::DDX_Check(dx, m_id, value);
    }

private:
    int m_id = 0;
};

// Runs one look-up in this process; returns only if it did not stop.
void LookUp(const char *what)
{
    if (std::strcmp(what, "template") == 0) {
        Templates::Get(4711);
        return;
    }
    Probe probe;
    probe.Create(nullptr);
    if (std::strcmp(what, "control") == 0)
        probe.GetDlgItem(4711);
    else if (std::strcmp(what, "kind") == 0)
        probe.Item<QComboBox>(1033);
    else if (std::strcmp(what, "group") == 0)
        probe.RadioGroup(4711);
    else if (std::strcmp(what, "exchange") == 0)
        probe.Exchange(4711);
}

} // namespace

class TestUnknownIdentifiers : public QObject
{
    Q_OBJECT

private slots:
    void stopsWithTheNumber_data();
    void stopsWithTheNumber();
    void knownLookUpsRun();
};

void TestUnknownIdentifiers::stopsWithTheNumber_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("message");
    QTest::newRow("template") << "template"
                              << "no dialog template 4711";
    QTest::newRow("control") << "control"
                             << "Dialog 140 has no control 4711";
    QTest::newRow("control of another kind") << "kind"
                                             << "Control 1033 of dialog 140 is no QComboBox";
    QTest::newRow("radio group") << "group"
                                 << "Dialog 140 has no radio group at 4711";
    QTest::newRow("data exchange") << "exchange"
                                   << "Dialog 140 has no control 4711";
}

void TestUnknownIdentifiers::stopsWithTheNumber()
{
    QFETCH(QString, what);
    QFETCH(QString, message);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--look-up"), what});
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0,
             "the look-up went on");
    const QString errors = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
}

// The same calls with known numbers return their controls.
void TestUnknownIdentifiers::knownLookUpsRun()
{
    QCOMPARE(Templates::Get(Templates::kRecordPage).id, Templates::kRecordPage);
    Probe probe;
    probe.Create(nullptr);
    QCOMPARE(probe.GetDlgItem(1033)->objectName(), QStringLiteral("1033"));
    QCOMPARE(probe.RadioGroup(1003).size(), std::size_t(11));
    probe.Exchange(1017);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--look-up") == 0) {
        LookUp(argv[2]);
        return 0;
    }
    TestUnknownIdentifiers test;
    return QTest::qExec(&test, argc, argv);
}

#include "TestUnknownIdentifiers.moc"
