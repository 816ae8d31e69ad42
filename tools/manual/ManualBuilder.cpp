#include "ManualBuilder.h"

#include "app/TavikDlg.h"
#include "framework/PictureControl.h"
#include "framework/TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSize>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWheelEvent>

namespace tavik {

namespace {

template <typename T> T *Control(QWidget *dialog, int id)
{
    return dialog ? dialog->findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

void Click(QWidget *dialog, int id)
{
    if (auto *button = Control<QAbstractButton>(dialog, id))
        button->click();
    else if (auto *picture = Control<PictureControl>(dialog, id))
        emit picture->clicked();
}

void ChooseTopic(QWidget *panel, int index)
{
    if (auto *combo = Control<QComboBox>(panel, 1016)) {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
}

void DoubleClick(QPlainTextEdit *edit)
{
    if (!edit)
        return;
    const QPointF at(20, 10);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, edit->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &event);
}

void Copy(QPlainTextEdit *edit)
{
    if (!edit)
        return;
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(edit, &copy);
}

// One notch of the wheel towards the user, over the page.
void WheelDown(QWidget *page)
{
    if (!page)
        return;
    const QPointF at(600, 80);
    QWheelEvent wheel(at, page->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &wheel);
}

} // namespace

QImage ManualBuilder::Shot(const QString &name)
{
    CTavikDlg dlg;
    dlg.Create(nullptr);
    auto *tabs = dlg.Item<TabControl>(CTavikDlg::kTabControl);
    dlg.show();
    if (name == "subject") {
        QWidget *page = dlg.Page(0);
        Click(page, 1004); // 中学2年
        Click(page, 1007); // 数学
        QWidget *panel = page ? page->findChild<QWidget *>("146") : nullptr;
        ChooseTopic(panel, 2); // 図形
        Click(panel, 1004);    // 三角形の合同条件
    } else if (name == "overall") {
        tabs->SetCurSel(1);
        Click(dlg.Page(1), 1003);
        Click(dlg.Page(1), 1017);
    } else if (name == "record") {
        tabs->SetCurSel(2);
        Click(dlg.Page(2), 1017);
        Click(dlg.Page(2), 1021);
    } else if (name == "copy") {
        tabs->SetCurSel(2);
        Click(dlg.Page(2), 1020);
        DoubleClick(Control<QPlainTextEdit>(dlg.Page(2), 1038));
    } else if (name == "keyword") {
        QWidget *page = dlg.Page(0);
        Click(page, 1004); // 中学2年
        Click(page, 1007); // 数学
        if (auto *field = Control<QLineEdit>(&dlg, CTavikDlg::kKeywordField))
            field->setText(QStringLiteral("関数　グラフ"));
        auto *box = Control<QPlainTextEdit>(page, 1038);
        DoubleClick(box);
        Copy(box);
        // The copied remark moves up into the first box.
        WheelDown(page);
    } else if (name != "start") {
        return {};
    }
    QApplication::processEvents();
    return dlg.grab().toImage();
}

bool ManualBuilder::Build(const QString &sourcePath, const QString &pdfPath)
{
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    const QString markdown = QString::fromUtf8(source.readAll());

    QPdfWriter writer(pdfPath);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    writer.setResolution(150);
    writer.setTitle(QStringLiteral("Tavik 使い方"));
    writer.setCreator(QStringLiteral("Tavik"));

    QTextDocument document;
    QFont font;
    font.setFamilies(QStringList() << QStringLiteral("IPAPGothic") << QStringLiteral("IPAGothic")
                                   << QStringLiteral("Noto Sans CJK JP"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    const QRectF page = writer.pageLayout().paintRectPixels(writer.resolution());
    document.setPageSize(page.size());

    // Setting the text clears the resources, so the pictures come after it.
    document.setMarkdown(markdown);
    const QRegularExpression shot(QStringLiteral(R"(\]\(shot:([a-z]+)\))"));
    for (auto it = shot.globalMatch(markdown); it.hasNext();) {
        const QString name = it.next().captured(1);
        const QImage image = Shot(name);
        if (image.isNull())
            return false;
        document.addResource(QTextDocument::ImageResource, QUrl("shot:" + name), image);
    }
    // Every picture as wide as the text column.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            QTextImageFormat image = format.toImageFormat();
            image.setWidth(page.width() * 0.95);
            image.setHeight(page.width() * 0.95 * 669.0 / 992.0);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(image);
        }
    }
    document.print(&writer);
    return true;
}

} // namespace tavik
