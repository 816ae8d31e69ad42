#include "TavikDlg.h"

#include "KeywordField.h"

#include "framework/DataExchange.h"
#include "framework/Fonts.h"
#include "framework/TabControl.h"
#include "pictures/Pictures.h"
#include "windows/drafts/DraftsDlg.h"
#include "windows/templates/Templates.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace tavik {

namespace {

struct Tab
{
    const char16_t *caption; // each ends with an ideographic space
    QColor color;
};

const Tab kTabs[CTavikDlg::kTabCount] = {
    {u"教科別文例　", QColor(51, 153, 255)},
    {u"総合所見文例　", QColor(143, 213, 0)},
    {u"指導要録・調査書所見文例　", QColor(255, 0, 102)},
};

// Either side of the drafts button's caption.
constexpr int kCaptionPadding = 8;

} // namespace

std::function<void(const QUrl &)> CTavikDlg::s_openUrl = [](const QUrl &url) {
    QDesktopServices::openUrl(url);
};

CTavikDlg::CTavikDlg() : CDialog(Templates::Get(Templates::kMain))
{
    // Qt lays out every new sentence box once in the application's font
    // before the box takes its own; in the dialog font that costs no second
    // family (and its fallbacks) at start. Message boxes take it as well.
    QApplication::setFont(Fonts::Dialog());
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(Pictures::AppIcon());
    m_pageSubject.SetUsedRemarks(&m_usedRemarks);
    m_pageOverall.SetUsedRemarks(&m_usedRemarks);
    m_pageRecord.SetUsedRemarks(&m_usedRemarks);
    const CMyEdit::AddToDraft add = [this](const CatalogueEntry &remark) { OnAddToDraft(remark); };
    m_pageSubject.SetDrafts(&m_drafts, add);
    m_pageOverall.SetDrafts(&m_drafts, add);
    m_pageRecord.SetDrafts(&m_drafts, add);
}

CTavikDlg::~CTavikDlg() = default;

QString CTavikDlg::TabCaption(int index)
{
    return index >= 0 && index < kTabCount ? QString::fromUtf16(kTabs[index].caption) : QString();
}

QString CTavikDlg::KeywordCaption()
{
    return QStringLiteral("キーワードで絞り込み");
}

QString CTavikDlg::ClearCaption()
{
    return QStringLiteral("キーワードを消去");
}

QString CTavikDlg::DraftsCaption()
{
    return QStringLiteral("下書き");
}

bool CTavikDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Before the first tab: inserting it selects it and shows its page,
    // which lies below tabs of this height.
    m_tabCtrl->SetItemSize(kTabItemSize);
    bool ok = true;
    for (int i = 0; ok && i < kTabCount; ++i)
        ok = m_tabCtrl->InsertItem(i, TabCaption(i));
    if (ok)
        ShowPage(m_tabCtrl->GetCurSel());
    CreateKeywordField();
    CreateDraftsButton();
    return true;
}

void CTavikDlg::CreateKeywordField()
{
    auto *field = new KeywordField(this);
    m_keywordEdit = field;
    m_keywordEdit->setObjectName(QString::number(kKeywordField));
    m_keywordEdit->setPlaceholderText(KeywordCaption());
    m_keywordEdit->setAccessibleName(KeywordCaption());
    // A clear button of our own: Qt's loads its picture through the image
    // plugins at start. It shows only while there are words, as Qt's does,
    // and tells assistive technology what it does.
    QAction *clear = m_keywordEdit->addAction(Pictures::ClearIcon(), QLineEdit::TrailingPosition);
    clear->setObjectName(QStringLiteral("clearKeywords"));
    clear->setText(ClearCaption());
    clear->setVisible(false);
    connect(clear, &QAction::triggered, field, &KeywordField::ClearWords);
    connect(m_keywordEdit, &QLineEdit::textChanged, clear,
            [clear](const QString &text) { clear->setVisible(!text.isEmpty()); });
    // As high as the manual button, from the last tab to the button, with
    // the gap that the template leaves between the manual and exit buttons.
    const QRect manual = GetDlgItem(kManualButton)->geometry();
    const int gap = GetDlgItem(kExitButton)->x() - manual.right() - 1;
    const int count = m_tabCtrl->GetItemCount();
    const int tabsEnd =
        m_tabCtrl->x() + (count > 0 ? m_tabCtrl->GetItemRect(count - 1).right() + 1 : 0);
    m_keywordEdit->setGeometry(tabsEnd + gap, manual.y(), manual.left() - gap - (tabsEnd + gap),
                               manual.height());
    // Keys pass the window's own filter, as on every other control.
    m_keywordEdit->installEventFilter(this);
    // In the tab order right after the tabs, and the manual button beside it.
    setTabOrder(m_tabCtrl, m_keywordEdit);
    setTabOrder(m_keywordEdit, GetDlgItem(kManualButton));
    connect(m_keywordEdit, &QLineEdit::textChanged, this, &CTavikDlg::OnKeywordChanged);
}

void CTavikDlg::CreateDraftsButton()
{
    m_draftsButton = new QPushButton(DraftsCaption(), this);
    m_draftsButton->setObjectName(QString::number(kDraftsButton));
    m_draftsButton->setAutoDefault(false);
    // Room taken from the keyword field's right end, with the same gap.
    const QRect manual = GetDlgItem(kManualButton)->geometry();
    const int gap = GetDlgItem(kExitButton)->x() - manual.right() - 1;
    // As narrow as its caption allows: the keyword field keeps its room.
    const int width =
        m_draftsButton->fontMetrics().horizontalAdvance(DraftsCaption()) + 2 * kCaptionPadding;
    m_draftsButton->setGeometry(manual.left() - gap - width, manual.y(), width, manual.height());
    if (m_keywordEdit) {
        QRect field = m_keywordEdit->geometry();
        field.setRight(m_draftsButton->x() - gap - 1);
        m_keywordEdit->setGeometry(field);
        setTabOrder(m_keywordEdit, m_draftsButton);
    }
    m_draftsButton->installEventFilter(this);
    connect(m_draftsButton, &QPushButton::clicked, this, &CTavikDlg::OpenDrafts);
}

void CTavikDlg::OpenDrafts()
{
    if (!m_draftsDlg) {
        m_draftsDlg = new CDraftsDlg(m_drafts, this);
        connect(m_draftsDlg, &CDraftsDlg::draftsChanged, this, &CTavikDlg::OnDraftsChanged);
    }
    m_draftsDlg->Open(this);
    m_draftsDlg->activateWindow();
}

void CTavikDlg::OnAddToDraft(const CatalogueEntry &remark)
{
    // The teacher goes on choosing remarks: the window opens without the focus.
    const bool opening = !m_draftsDlg || !m_draftsDlg->isVisible();
    if (opening) {
        OpenDrafts();
        activateWindow();
    }
    m_draftsDlg->AddRemark(remark.text);
}

void CTavikDlg::OnDraftsChanged()
{
    if (CPageDialog *page = PageDialog(m_tabCtrl->GetCurSel()); page && page->IsCreated())
        page->RefreshNotes();
}

CPageDialog *CTavikDlg::PageDialog(int index) const
{
    return static_cast<CPageDialog *>(Page(index));
}

void CTavikDlg::OnOK()
{
    if (!m_draftsDlg || m_draftsDlg->ConfirmEnd())
        CDialog::OnOK();
}

void CTavikDlg::closeEvent(QCloseEvent *event)
{
    if (m_draftsDlg && !m_draftsDlg->ConfirmEnd()) {
        event->ignore();
        return;
    }
    CDialog::closeEvent(event);
}

void CTavikDlg::OnKeywordChanged(const QString &text)
{
    KeywordFilter::Words words = KeywordFilter::Split(text.toStdU16String());
    // A space typed after a word changes nothing.
    if (words == m_words)
        return;
    m_words = std::move(words);
    m_pageSubject.SetKeywords(m_words);
    m_pageOverall.SetKeywords(m_words);
    m_pageRecord.SetKeywords(m_words);
}

void CTavikDlg::DoDataExchange(CDataExchange &dx)
{
    DDX_Control(dx, kTabControl, m_tabCtrl);
}

bool CTavikDlg::CreatePage(int index)
{
    CDialog *page = Page(index);
    if (!page)
        return false;
    if (page->IsCreated())
        return true;
    if (!page->Create(this))
        return false;
    // Every page lies over the tab's display area (all three are the same
    // size), and beneath the keyword field like the page made before it.
    page->move(m_tabCtrl->DisplayOrigin());
    if (m_keywordEdit)
        page->stackUnder(m_keywordEdit);
    return true;
}

void CTavikDlg::ShowPage(int index)
{
    // A page is made when it is first shown: the two pages behind the first
    // tab cost the start nothing.
    if (!CreatePage(index))
        return;
    for (int i = 0; i < kTabCount; ++i) {
        if (i != index && Page(i)->IsCreated())
            Page(i)->hide();
    }
    // The drafts may have changed while the page was hidden.
    PageDialog(index)->RefreshNotes();
    Page(index)->show();
}

CDialog *CTavikDlg::Page(int index) const
{
    switch (index) {
    case kSubjectTab:
        return const_cast<CDlgTabKyoka *>(&m_pageSubject);
    case kOverallTab:
        return const_cast<CDlgTabTsuchi *>(&m_pageOverall);
    case kRecordTab:
        return const_cast<CDlgTabShido *>(&m_pageRecord);
    default:
        return nullptr;
    }
}

void CTavikDlg::OnDrawItem(int id, int item, QPainter &painter, const QRect &rect,
                           const QString &text)
{
    if (id != kTabControl || item < 0 || item >= kTabCount)
        return;
    // The same look whether the tab is selected or not.
    painter.fillRect(rect, kTabs[item].color);
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect.adjusted(8, 7, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     text);
}

bool CTavikDlg::PreTranslateMessage(QKeyEvent *event)
{
    // In the keyword field Backspace edits the words; Enter and Escape do
    // nothing there either.
    const bool inKeywordField = m_keywordEdit && QApplication::focusWidget() == m_keywordEdit;
    switch (event->key()) {
    case Qt::Key_Backspace:
        if (inKeywordField)
            return false;
        OnOK();
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return false;
    }
}

void CTavikDlg::OnCommand(int id, int code)
{
    if (id == kTabControl && code == TCN_SELCHANGE)
        OnTcnSelchangeTab();
    else if (id == kManualButton && code == STN_CLICKED)
        OnOpenManual();
    else
        CDialog::OnCommand(id, code);
}

void CTavikDlg::OnTcnSelchangeTab()
{
    const int index = m_tabCtrl->GetCurSel();
    ShowPage(index);
    // Another list comes into view.
    if (auto *page = qobject_cast<CPageDialog *>(Page(index)))
        page->AnnounceCount();
}

void CTavikDlg::OnOpenManual()
{
    // The manual lies beside the program's real file; a missing one is ignored.
    const QString path = QApplication::applicationDirPath() + QStringLiteral("/riyou.pdf");
    if (QFileInfo(path).isFile())
        s_openUrl(QUrl::fromLocalFile(path));
}

} // namespace tavik
