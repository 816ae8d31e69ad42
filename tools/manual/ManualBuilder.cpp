#include "ManualBuilder.h"

#include "core/topics/TopicTables.h"
#include "framework/Fonts.h"
#include "framework/PictureControl.h"
#include "framework/TabControl.h"
#include "windows/app/TavikDlg.h"
#include "windows/drafts/DraftsDlg.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QWheelEvent>

namespace tavik {

namespace {

// A control of the window that the manual's text names: a missing one
// stops the build with its number, as it stops the program.
void Click(CDialog *dialog, int id)
{
    QWidget *control = dialog->GetDlgItem(id);
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else if (auto *picture = qobject_cast<PictureControl *>(control))
        emit picture->clicked();
    else
        qFatal("manual: control %d of dialog %d cannot be clicked", id, dialog->Template().id);
}

// The main topic of that caption in the panel's list.
void ChooseTopic(CDialog *panel, const QString &caption)
{
    auto *combo = panel->Item<QComboBox>(CDlgKyokaPanel::kTopicCombo);
    const int index = combo->findText(caption);
    if (index < 0)
        qFatal("manual: dialog %d has no main topic %s", panel->Template().id, qPrintable(caption));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The shown sub-topic radio of that caption.
void ChooseSubTopic(CDialog *panel, const QString &caption)
{
    for (QAbstractButton *radio : panel->RadioGroup(CDlgKyokaPanel::kFirstSubTopic)) {
        if (radio->isVisibleTo(panel) && radio->text() == caption) {
            radio->click();
            return;
        }
    }
    qFatal("manual: dialog %d shows no sub-topic %s", panel->Template().id, qPrintable(caption));
}

QPlainTextEdit *Box(CDialog *page, int index)
{
    return page->Item<QPlainTextEdit>(CPageDialog::kFirstBox + index);
}

void DoubleClick(QPlainTextEdit *edit)
{
    const QPointF at(20, 10);
    QMouseEvent event(QEvent::MouseButtonDblClick, at, edit->viewport()->mapToGlobal(at),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit->viewport(), &event);
}

void Copy(QPlainTextEdit *edit)
{
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"));
    QApplication::sendEvent(edit, &copy);
}

// One notch of the wheel towards the user, over the page.
void WheelDown(QWidget *page)
{
    const QPointF at(600, 80);
    QWheelEvent wheel(at, page->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(page, &wheel);
}

// The keyword field is the main window's own, not a control of its template.
QLineEdit *KeywordField(CTavikDlg &dlg)
{
    auto *field = dlg.findChild<QLineEdit *>(QString::number(CTavikDlg::kKeywordField),
                                             Qt::FindDirectChildrenOnly);
    if (!field)
        qFatal("manual: the main window has no keyword field %d", CTavikDlg::kKeywordField);
    return field;
}

// Second year, mathematics: the choice that the manual's pictures start from.
CDlgTabKyoka *OpenMathematics(CTavikDlg &dlg)
{
    auto *page = static_cast<CDlgTabKyoka *>(dlg.Page(CTavikDlg::kSubjectTab));
    Click(page, CDlgTabKyoka::kFirstGrade + 1); // 中学2年
    Click(page, CDlgTabKyoka::kSubjectButtons[TopicTables::kMathematics - 1]);
    return page;
}

CDialog *ShowTab(CTavikDlg &dlg, int tab)
{
    dlg.Item<TabControl>(CTavikDlg::kTabControl)->SetCurSel(tab);
    return dlg.Page(tab);
}

// A class of three on the overall page's remarks, the first student chosen:
// the first two share a remark, so that its sentences are marked. Returns
// the drafts window.
QWidget *WriteDrafts(CTavikDlg &dlg)
{
    CDialog *page = ShowTab(dlg, CTavikDlg::kOverallTab);
    Click(page, 1003); // 成果が表れている生徒向け
    dlg.OpenDrafts();
    CDraftsDlg *drafts = dlg.DraftsWindow();
    const auto control = [drafts](int id) {
        QWidget *found = drafts->findChild<QWidget *>(QString::number(id));
        if (!found)
            qFatal("manual: the drafts window has no control %d", id);
        return found;
    };
    // The names go in as a teacher pastes them; the clipboard is left as it was.
    QClipboard *clipboard = QApplication::clipboard();
    const QString kept = clipboard->text();
    clipboard->setText(QStringLiteral("青木さくら\n石田はると\n上野ゆい"));
    qobject_cast<QAbstractButton *>(control(CDraftsDlg::kPasteNames))->click();
    clipboard->setText(kept);
    auto *list = qobject_cast<QTableWidget *>(control(CDraftsDlg::kStudentList));
    const auto add = [page](int box) {
        if (auto *action = Box(page, box)->findChild<QAction *>(QStringLiteral("addToDraft")))
            action->trigger();
    };
    const int boxes[][2] = {{0, 1}, {1, 2}, {3, -1}};
    for (int student = 0; student < 3; ++student) {
        list->setCurrentCell(student, CDraftsDlg::kNameColumn);
        for (int box : boxes[student]) {
            if (box >= 0)
                add(box);
        }
    }
    list->setCurrentCell(0, CDraftsDlg::kNameColumn);
    QApplication::processEvents();
    return drafts;
}

} // namespace

bool ManualBuilder::SetUp(CTavikDlg &dlg, const QString &name)
{
    if (name == "subject") {
        CDlgKyokaPanel *panel = OpenMathematics(dlg)->Panel(TopicTables::kMathematics);
        ChooseTopic(panel, QStringLiteral("図形"));
        ChooseSubTopic(panel, QStringLiteral("三角形の合同条件"));
    } else if (name == "current") {
        auto *page = static_cast<CDlgTabKyoka *>(dlg.Page(CTavikDlg::kSubjectTab));
        Click(page, CDlgTabKyoka::kCurrentSetBox);  // 現行の学習指導要領で探す
        Click(page, CDlgTabKyoka::kFirstGrade + 1); // 中学2年
        Click(page, CDlgTabKyoka::kSubjectButtons[TopicTables::kScience - 1]);
        CDlgKyokaPanel *panel = page->Panel(TopicTables::kScience);
        ChooseTopic(panel, QStringLiteral("2分野 生物の体のつくりと働き"));
        ChooseSubTopic(panel, QStringLiteral("植物の体のつくりと働き"));
        Click(page, CDlgTabKyoka::kFirstAspect + 2); // 思考・判断・表現
    } else if (name == "overall") {
        CDialog *page = ShowTab(dlg, CTavikDlg::kOverallTab);
        Click(page, CDlgTabTsuchi::kFirstRadio);   // 成果が表れている生徒向け
        Click(page, CDlgTabTsuchi::kFirstQuality); // 意欲・積極性
    } else if (name == "record") {
        CDialog *page = ShowTab(dlg, CTavikDlg::kRecordTab);
        Click(page, CDlgTabShido::kFirstItem);     // 明朗・快活
        Click(page, CDlgTabShido::kFirstItem + 4); // 協調性
    } else if (name == "copy") {
        CDialog *page = ShowTab(dlg, CTavikDlg::kRecordTab);
        Click(page, CDlgTabShido::kFirstItem + 3); // 真面目・誠実
        DoubleClick(Box(page, 1));
    } else if (name == "keyword") {
        CDlgTabKyoka *page = OpenMathematics(dlg);
        KeywordField(dlg)->setText(QStringLiteral("関数　グラフ"));
        QPlainTextEdit *box = Box(page, 1);
        DoubleClick(box);
        Copy(box);
        // The copied remark moves up into the first box.
        WheelDown(page);
    } else if (name == "drafts" || name == "draftnote") {
        WriteDrafts(dlg);
        dlg.activateWindow();
    } else if (name != "start") {
        return false;
    }
    QApplication::processEvents();
    return true;
}

QImage ManualBuilder::Shot(const QString &name)
{
    CTavikDlg dlg;
    dlg.Create(nullptr);
    dlg.show();
    if (!SetUp(dlg, name))
        return {};
    if (name == "drafts") {
        QWidget *drafts = dlg.DraftsWindow();
        if (!drafts)
            return {};
        // As wide on the page as the main window's pictures.
        drafts->resize(dlg.size());
        QApplication::processEvents();
        return drafts->grab().toImage();
    }
    return dlg.grab().toImage();
}

namespace {

// Layout units: 1/96 inch (see the header).
constexpr qreal kLayoutDpi = 96.0;
constexpr qreal kPointsPerInch = 72.0;
constexpr qreal kMillimetresPerInch = 25.4;

// Type sizes in whole layout units (multiples of 0.75 pt), which the font
// engine keeps exactly; the headings are Qt's proportions of the body.
constexpr qreal kBodyPoints = 10.5;
constexpr qreal kCaptionPoints = 9.0;
constexpr qreal kPageNumberPoints = 9.0;

constexpr qreal kMarginMillimetres = 18.0;
constexpr qreal kFooterMillimetres = 10.0;
constexpr qreal kPictureWidth = 0.85; // of the text column
constexpr qreal kContentsWidth = 0.6; // of the text column, up to the page numbers
constexpr int kContentsEntry = QTextFormat::UserProperty + 1;
constexpr int kFigure = QTextFormat::UserProperty + 2;

qreal FromPoints(qreal points)
{
    return points * kLayoutDpi / kPointsPerInch;
}

qreal FromMillimetres(qreal millimetres)
{
    return millimetres * kLayoutDpi / kMillimetresPerInch;
}

QFont ManualFont(qreal points)
{
    QFont font;
    font.setFamilies(Fonts::FreeFamilies());
    font.setPointSizeF(points);
    return font;
}

void MergeBlockFormat(const QTextBlock &block, const QTextBlockFormat &format)
{
    QTextCursor(block).mergeBlockFormat(format);
}

// The manual is set in its one embedded typeface: code spans and blocks,
// which come in the system's fixed-pitch font, take it at body size, and a
// code block is shaded. Headings get room above them.
void StyleBlocks(QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format;
        if (block.blockFormat().hasProperty(QTextFormat::BlockCodeFence)) {
            format.setBackground(QColor(240, 240, 240));
            format.setLeftMargin(FromPoints(kBodyPoints));
            format.setTextIndent(FromPoints(kBodyPoints / 2));
            format.setTopMargin(FromPoints(kBodyPoints / 3));
            format.setBottomMargin(FromPoints(kBodyPoints * 2 / 3));
        } else if (block.blockFormat().headingLevel() > 1) {
            format.setTopMargin(FromPoints(kBodyPoints));
        }
        MergeBlockFormat(block, format);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat current = fragment.charFormat();
            if (!current.hasProperty(QTextFormat::FontFamilies) &&
                !current.hasProperty(QTextFormat::FontFamily) && !current.fontFixedPitch())
                continue;
            QTextCharFormat plain;
            plain.setFontFamilies(Fonts::FreeFamilies());
            plain.setFontFixedPitch(false);
            plain.setFontPointSize(kBodyPoints);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(plain);
        }
    }
}

// Sizes every picture to the text column and sets "図N　caption" under it,
// in the same block, which Paginate keeps on one page.
bool AddCaptions(QTextDocument &document, qreal columnWidth)
{
    int figure = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor picture;
        QTextImageFormat format;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            if (!picture.isNull()) {
                qWarning("manual: put each picture in a paragraph of its own");
                return false;
            }
            picture = QTextCursor(&document);
            picture.setPosition(fragment.position());
            picture.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            format = fragment.charFormat().toImageFormat();
        }
        if (picture.isNull())
            continue;
        const QString caption = format.property(QTextFormat::ImageAltText).toString().trimmed();
        if (caption.isEmpty()) {
            qWarning("manual: the picture %s has no caption", qPrintable(format.name()));
            return false;
        }
        const QImage image =
            document.resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
        if (image.isNull()) {
            qWarning("manual: no picture %s; pictures are grabs, shot:NAME",
                     qPrintable(format.name()));
            return false;
        }
        format.setWidth(columnWidth * kPictureWidth);
        format.setHeight(columnWidth * kPictureWidth * image.height() / image.width());
        picture.setCharFormat(format);

        QTextCharFormat captionFormat;
        captionFormat.setFontFamilies(Fonts::FreeFamilies());
        captionFormat.setFontPointSize(kCaptionPoints);
        picture.movePosition(QTextCursor::EndOfBlock);
        picture.insertText(QChar(QChar::LineSeparator) +
                               QStringLiteral("図%1　%2").arg(++figure).arg(caption),
                           captionFormat);
        QTextBlockFormat figureFormat;
        figureFormat.setProperty(kFigure, true);
        figureFormat.setAlignment(Qt::AlignHCenter);
        figureFormat.setTopMargin(FromPoints(kBodyPoints / 2));
        figureFormat.setBottomMargin(FromPoints(kBodyPoints));
        MergeBlockFormat(block, figureFormat);
    }
    return true;
}

bool IsContentsHeading(const QTextBlock &block)
{
    return block.blockFormat().headingLevel() == 2 && block.text() == QStringLiteral("目次");
}

bool IsSection(const QTextBlock &block)
{
    return block.blockFormat().headingLevel() == 2 && !IsContentsHeading(block);
}

// One line per section under the heading "目次", the page number after a
// tab (filled in by Paginate); the first section then starts a new page.
void InsertContents(QTextDocument &document, qreal columnWidth)
{
    QTextBlock heading = document.begin();
    while (heading.isValid() && !IsContentsHeading(heading))
        heading = heading.next();
    if (!heading.isValid())
        return;
    QStringList titles;
    for (QTextBlock block = heading.next(); block.isValid(); block = block.next()) {
        if (IsSection(block))
            titles << block.text();
    }
    QTextBlockFormat entry;
    entry.setProperty(kContentsEntry, true);
    entry.setLeftMargin(FromPoints(kBodyPoints));
    entry.setBottomMargin(FromPoints(kBodyPoints / 3));
    entry.setTabPositions({QTextOption::Tab(columnWidth * kContentsWidth, QTextOption::RightTab)});
    QTextCursor cursor(heading);
    cursor.movePosition(QTextCursor::EndOfBlock);
    for (const QString &title : titles) {
        cursor.insertBlock(entry, QTextCharFormat());
        cursor.insertText(title + QLatin1Char('\t'));
    }
    QTextBlockFormat newPage;
    newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (cursor.block().next().isValid())
        MergeBlockFormat(cursor.block().next(), newPage);
}

// The page, from 0, on which a line of the block is set.
int PageOf(const QTextBlock &block, int line, qreal pageHeight)
{
    const QTextLayout *layout = block.layout();
    qreal top = layout->position().y();
    if (line >= 0 && line < layout->lineCount())
        top += layout->lineAt(line).y();
    // Half a unit absorbs rounding at the top of a page.
    return int((top + 0.5) / pageHeight);
}

int LastPageOf(const QTextBlock &block, qreal pageHeight)
{
    return PageOf(block, block.layout()->lineCount() - 1, pageHeight);
}

bool HasBreakBefore(const QTextBlock &block)
{
    return block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
}

// A heading stays with its text, and the line that introduces a command
// with the command.
bool KeepsWithNext(const QTextBlock &block)
{
    const QTextBlock next = block.next();
    return next.isValid() && (block.blockFormat().headingLevel() > 0 ||
                              next.blockFormat().hasProperty(QTextFormat::BlockCodeFence));
}

// Finds a block that keeps with the next one across a page break, or a
// picture whose caption goes over to the next page, and starts a new page
// with it, or with the first of the blocks that keep with it. Returns
// whether it moved one: one at a time, as each move shifts all that follows.
bool MoveBadBreak(QTextDocument &document)
{
    const qreal pageHeight = document.pageSize().height();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const int page = PageOf(block, 0, pageHeight);
        const bool bad =
            (KeepsWithNext(block) && PageOf(block.next(), 0, pageHeight) > page) ||
            (block.blockFormat().hasProperty(kFigure) && LastPageOf(block, pageHeight) > page);
        if (!bad)
            continue;
        QTextBlock first = block;
        while (!HasBreakBefore(first) && first.previous().isValid() &&
               KeepsWithNext(first.previous()))
            first = first.previous();
        // Already at the top of its page: a break would only leave a blank page.
        if (HasBreakBefore(first) || !first.previous().isValid() ||
            LastPageOf(first.previous(), pageHeight) < PageOf(first, 0, pageHeight))
            continue;
        QTextBlockFormat newPage;
        newPage.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        MergeBlockFormat(first, newPage);
        return true;
    }
    return false;
}

// Writes each section's page into its contents line; returns whether any changed.
bool NumberContents(QTextDocument &document)
{
    const qreal pageHeight = document.pageSize().height();
    QList<QTextBlock> entries;
    QList<QTextBlock> sections;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().hasProperty(kContentsEntry))
            entries << block;
        else if (IsSection(block))
            sections << block;
    }
    bool changed = false;
    for (qsizetype i = 0; i < entries.size() && i < sections.size(); ++i) {
        const QString number = QString::number(PageOf(sections[i], 0, pageHeight) + 1);
        const QString text = entries[i].text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (text.mid(tab + 1) == number)
            continue;
        QTextCursor cursor(entries[i]);
        cursor.setPosition(entries[i].position() + int(tab) + 1);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(number);
        changed = true;
    }
    return changed;
}

// Lays the document out again until no block breaks badly and the contents
// give every section's page. false if it does not settle.
bool Paginate(QTextDocument &document)
{
    // Each pass but the last gives one more block a break before it or
    // renumbers the contents, so the passes are bounded by the blocks.
    for (int pass = 0; pass <= document.blockCount() + 1; ++pass) {
        document.pageCount(); // finishes the layout
        if (MoveBadBreak(document))
            continue;
        if (!NumberContents(document))
            return true;
    }
    qWarning("manual: the page numbers do not settle");
    return false;
}

// "n / total", centred at the foot of the page, in layout units.
void PaintPageNumber(QPainter &painter, const QRectF &footer, int page, int pages)
{
    QTextLayout layout(QStringLiteral("%1 / %2").arg(page).arg(pages),
                       ManualFont(kPageNumberPoints));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    layout.draw(&painter, QPointF(footer.center().x() - line.naturalTextWidth() / 2,
                                  footer.bottom() - line.height()));
}

void PaintPages(QTextDocument &document, QPdfWriter &writer, QPainter &painter)
{
    const QSizeF page = document.pageSize();
    const QRectF footer(0, page.height(), page.width(), FromMillimetres(kFooterMillimetres));
    const int pages = document.pageCount();
    painter.scale(writer.resolution() / kLayoutDpi, writer.resolution() / kLayoutDpi);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(QPointF(0, i * page.height()), page);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        PaintPageNumber(painter, footer, i + 1, pages);
    }
}

// The manual's text laid out on pages of the given size: pictures grabbed,
// captioned and sized, the contents filled in, the page breaks settled.
bool Compose(QTextDocument &document, const QString &markdown, const QSizeF &page)
{
    document.setDefaultFont(ManualFont(kBodyPoints));
    document.setPageSize(page);
    // Setting the text clears the resources, so the pictures come after it.
    document.setMarkdown(markdown);
    const QRegularExpression shot(QStringLiteral(R"(\]\(shot:([a-z]+)\))"));
    for (auto it = shot.globalMatch(markdown); it.hasNext();) {
        const QString name = it.next().captured(1);
        const QImage image = ManualBuilder::Shot(name);
        if (image.isNull()) {
            qWarning("manual: no picture called shot:%s", qPrintable(name));
            return false;
        }
        document.addResource(QTextDocument::ImageResource, QUrl("shot:" + name), image);
    }
    // A hair of room at the top and bottom of every page, so that nothing
    // set against the page's edge shows on the page before.
    QTextFrameFormat frame = document.rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setTopMargin(1);
    frame.setBottomMargin(1);
    document.rootFrame()->setFrameFormat(frame);
    StyleBlocks(document);
    if (!AddCaptions(document, page.width()))
        return false;
    InsertContents(document, page.width());
    return Paginate(document);
}

} // namespace

bool ManualBuilder::Build(const QString &sourcePath, const QString &pdfPath, const QString &version,
                          int resolution)
{
    if (!QCoreApplication::testAttribute(Qt::AA_Use96Dpi)) {
        qWarning("manual: the application must run with Qt::AA_Use96Dpi");
        return false;
    }
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly)) {
        qWarning("manual: cannot read %s", qPrintable(sourcePath));
        return false;
    }
    QString markdown = QString::fromUtf8(source.readAll());
    markdown.replace(QStringLiteral("@PROJECT_VERSION@"), version);

    QPdfWriter writer(pdfPath);
    writer.setResolution(resolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Tavik 使い方"));
    writer.setCreator(QStringLiteral("Tavik ") + version);

    // The text's pages: the writer's printable area less the page number's room.
    const QRectF area = writer.pageLayout().paintRect(QPageLayout::Inch);
    QTextDocument document;
    if (!Compose(document, markdown,
                 QSizeF(area.width() * kLayoutDpi,
                        area.height() * kLayoutDpi - FromMillimetres(kFooterMillimetres))))
        return false;

    QPainter painter;
    if (!painter.begin(&writer)) {
        qWarning("manual: cannot write %s", qPrintable(pdfPath));
        return false;
    }
    // The pictures are screens of flat colour and small text: stored without
    // loss they stay sharp when zoomed, where JPEG would blur their edges.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    PaintPages(document, writer, painter);
    return painter.end();
}

} // namespace tavik
