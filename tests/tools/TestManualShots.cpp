// Each picture of the manual shows what its caption says. The window is set
// up by the manual builder, as for the picture, and then read as a teacher
// reads the picture: the tab, the ticks, the count, the boxes.
#include "ManualBuilder.h"
#include "framework/EditControl.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/drafts/DraftEdit.h"
#include "windows/drafts/DraftsDlg.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <memory>

using tavik::CTavikDlg;
using tavik::ManualBuilder;

namespace {

// The shots that this test checks, in the manual's order.
const QStringList kCheckedShots = {"start", "subject", "current", "overall",  "record",
                                   "copy",  "keyword", "drafts",  "draftnote"};

template <typename T = QWidget> T *Control(const QWidget *dialog, int id)
{
    return dialog->findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly);
}

std::unique_ptr<CTavikDlg> SetUp(const QString &shot)
{
    auto dlg = std::make_unique<CTavikDlg>();
    dlg->Create(nullptr);
    dlg->show();
    if (!ManualBuilder::SetUp(*dlg, shot))
        return nullptr;
    return dlg;
}

// The number in the count label, "12 件".
int Count(const QWidget *page)
{
    return Control<QLabel>(page, 1035)->text().section(QLatin1Char(' '), 0, 0).toInt();
}

} // namespace

class TestManualShots : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsChecked();
    void shows_data();
    void shows();
    void subjectShowsTheChosenSubTopic_data();
    void subjectShowsTheChosenSubTopic();
    void copySelectsAWholeRemark();
    void keywordShowsTheCopiedRemarkFirst();
    void draftsShowASharedSentence();
};

void TestManualShots::everyPictureIsChecked()
{
    QFile source(QStringLiteral(TAVIK_MANUAL_SOURCE));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QString markdown = QString::fromUtf8(source.readAll());
    QStringList shots;
    const QRegularExpression shot(QStringLiteral(R"(\]\(shot:([a-z]+)\))"));
    for (auto it = shot.globalMatch(markdown); it.hasNext();)
        shots << it.next().captured(1);
    QCOMPARE(shots, kCheckedShots);
    QVERIFY(!SetUp(QStringLiteral("nothing")));
}

void TestManualShots::shows_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<int>("tab");
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<bool>("listed");
    // 起動したところ: the first tab, the first grade, nothing listed yet.
    QTest::newRow("start") << "start" << int(CTavikDlg::kSubjectTab) << QList<int>{1003} << false;
    // 数学の文例を選んだところ: second year.
    QTest::newRow("subject") << "subject" << int(CTavikDlg::kSubjectTab) << QList<int>{1004}
                             << true;
    // 総合所見文例で絞り込んだところ: a target and a quality.
    // 現行の学習指導要領で探し、観点で絞り込んだところ: today's tables, second
    // year, the 観点 思考・判断・表現.
    QTest::newRow("current") << "current" << int(CTavikDlg::kSubjectTab)
                             << QList<int>{1060, 1004, 1064} << true;
    QTest::newRow("overall") << "overall" << int(CTavikDlg::kOverallTab) << QList<int>{1003, 1017}
                             << true;
    // 指導要録・調査書所見文例で項目を選んだところ: two items.
    QTest::newRow("record") << "record" << int(CTavikDlg::kRecordTab) << QList<int>{1017, 1021}
                            << true;
    QTest::newRow("copy") << "copy" << int(CTavikDlg::kRecordTab) << QList<int>{1020} << true;
    QTest::newRow("keyword") << "keyword" << int(CTavikDlg::kSubjectTab) << QList<int>{1004}
                             << true;
    // The drafts: a class written from the overall page's first list.
    QTest::newRow("drafts") << "drafts" << int(CTavikDlg::kOverallTab) << QList<int>{1003} << true;
    QTest::newRow("draftnote") << "draftnote" << int(CTavikDlg::kOverallTab) << QList<int>{1003}
                               << true;
}

// The picture's tab is shown, its boxes ticked, and a list is on show when
// the caption speaks of one.
void TestManualShots::shows()
{
    QFETCH(QString, shot);
    QFETCH(int, tab);
    QFETCH(QList<int>, ticked);
    QFETCH(bool, listed);
    const auto dlg = SetUp(shot);
    QVERIFY(dlg);
    QCOMPARE(dlg->Item<tavik::TabControl>(CTavikDlg::kTabControl)->GetCurSel(), tab);
    QWidget *page = dlg->Page(tab);
    QVERIFY(page->isVisible());
    for (int id : ticked)
        QVERIFY2(Control<QAbstractButton>(page, id)->isChecked(), qPrintable(QString::number(id)));
    QCOMPARE(Count(page) > 0, listed);
    QCOMPARE(Control<QPlainTextEdit>(page, 1037)->toPlainText().isEmpty(), !listed);
}

// The subject pictures: the subject's panel open at the main topic, with
// the sub-topic checked and its remarks listed.
void TestManualShots::subjectShowsTheChosenSubTopic_data()
{
    QTest::addColumn<QString>("shot");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("subTopic");
    QTest::newRow("subject") << "subject"
                             << "146"
                             << "図形"
                             << "三角形の合同条件";
    QTest::newRow("current") << "current"
                             << "150"
                             << "2分野 生物の体のつくりと働き"
                             << "植物の体のつくりと働き";
}

void TestManualShots::subjectShowsTheChosenSubTopic()
{
    QFETCH(QString, shot);
    QFETCH(QString, panel);
    QFETCH(QString, topic);
    QFETCH(QString, subTopic);
    const auto dlg = SetUp(shot);
    QWidget *page = dlg->Page(CTavikDlg::kSubjectTab);
    QWidget *open = page->findChild<QWidget *>(panel);
    QVERIFY(open && open->isVisible());
    QCOMPARE(Control<QComboBox>(open, 1016)->currentText(), topic);
    QStringList checked;
    for (auto *radio : open->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly)) {
        if (radio->isChecked() && radio->isVisible())
            checked << radio->text();
    }
    QCOMPARE(checked, QStringList{subTopic});
    QVERIFY(Count(page) > 0);
}

// 文例をダブルクリックして全文を選んだところ: the second box's whole remark.
void TestManualShots::copySelectsAWholeRemark()
{
    const auto dlg = SetUp(QStringLiteral("copy"));
    auto *box = Control<QPlainTextEdit>(dlg->Page(CTavikDlg::kRecordTab), 1038);
    QVERIFY(!box->toPlainText().isEmpty());
    QCOMPARE(box->textCursor().selectedText(), box->toPlainText());
}

// 「関数　グラフ」で絞り込み、2番目の文例をコピーしてから1件送ったところ: the
// words in the field, every remark shown holds both, and the copied remark,
// marked as copied, has moved up into the first box.
void TestManualShots::keywordShowsTheCopiedRemarkFirst()
{
    const auto dlg = SetUp(QStringLiteral("keyword"));
    QWidget *page = dlg->Page(CTavikDlg::kSubjectTab);
    auto *field = dlg->findChild<QLineEdit *>(QStringLiteral("1042"));
    QCOMPARE(field->text(), QStringLiteral("関数　グラフ"));
    QVERIFY(Count(page) > 2);
    QCOMPARE(Control<QScrollBar>(page, 1033)->value(), 1);
    for (int id = 1037; id <= 1041; ++id) {
        const QString text = Control<QPlainTextEdit>(page, id)->toPlainText();
        QVERIFY2(text.contains(QStringLiteral("関数")) && text.contains(QStringLiteral("グラフ")),
                 qPrintable(text));
    }
    auto *first = Control<QPlainTextEdit>(page, 1037);
    QVERIFY2(first->accessibleDescription().contains(QStringLiteral("コピー済み")),
             qPrintable(first->accessibleDescription()));
}

// 所見の下書き: three students, the first chosen, sharing a remark with the
// second, which the editor and the list mark and the boxes' notes count.
void TestManualShots::draftsShowASharedSentence()
{
    const auto dlg = SetUp(QStringLiteral("drafts"));
    QVERIFY(dlg);
    QWidget *drafts = dlg->DraftsWindow();
    QVERIFY(drafts && drafts->isVisible());
    auto *list =
        drafts->findChild<QTableWidget *>(QString::number(tavik::CDraftsDlg::kStudentList));
    QCOMPARE(list->rowCount(), 3);
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(!list->item(1, tavik::CDraftsDlg::kSharedColumn)->text().isEmpty());
    auto *editor =
        drafts->findChild<tavik::CDraftEdit *>(QString::number(tavik::CDraftsDlg::kDraftEdit));
    // The name filled in where the remark has its mark.
    QVERIFY(editor->toPlainText().contains(QStringLiteral("青木さくら")));
    QVERIFY(!editor->Marks().empty());
    auto *box = Control<tavik::EditControl>(dlg->Page(CTavikDlg::kOverallTab), 1038);
    QVERIFY2(box->Note().startsWith(QStringLiteral("下書き2人・")), qPrintable(box->Note()));
}

QTEST_MAIN(TestManualShots)
#include "TestManualShots.moc"
