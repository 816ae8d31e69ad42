/*
 * Shows a match list in the five sentence boxes through the pager and keeps the scroll bar, the
 * count label and what assistive technology hears in step with it. The page also builds the "字数"
 * box on the header band. m_listWords records the words the shown list was built with, and m_words
 * holds the latest words. When the two differ, SetKeywords (on a shown page) or showEvent (on a
 * hidden page) calls OnFiltersChanged. ExchangeSentenceArea must run before InitSentenceArea,
 * which uses the bound scroll bar and the attached boxes.
 */
#include "PageDialog.h"

#include "Colours.h"
#include "core/LengthFilter.h"
#include "core/Pager.h"
#include "framework/DataExchange.h"
#include "framework/Fonts.h"
#include "framework/StaticText.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace tavik {

// The scroll bar reports the codes that the pager computes with.
static_assert(Pager::LineUp == CDialog::SB_LINEUP && Pager::LineDown == CDialog::SB_LINEDOWN &&
              Pager::PageUp == CDialog::SB_PAGEUP && Pager::PageDown == CDialog::SB_PAGEDOWN &&
              Pager::ThumbPosition == CDialog::SB_THUMBPOSITION &&
              Pager::ThumbTrack == CDialog::SB_THUMBTRACK && Pager::Top == CDialog::SB_TOP &&
              Pager::Bottom == CDialog::SB_BOTTOM);

CPageDialog::CPageDialog(const DialogTemplate &dialogTemplate, QColor panelColor)
    : CDialog(dialogTemplate), m_brushPanel(panelColor)
{}

int CPageDialog::ShowMatchList(const MatchList &list, int start)
{
    // Only a pointer is kept; FillBoxes reads the list again on every scroll, so the list must
    // outlive its time on show.
    m_list = &list;
    // Recording the words here stops SetKeywords and showEvent from rebuilding a list that already
    // has them.
    m_listWords = m_words;
    // The pager chooses the scroll range, whether the bar is enabled, and the first entry actually
    // used.
    const PagerView view = Pager::Show(list.Count(), start);
    m_scrollBar->setRange(0, view.rangeMax);
    m_scrollBar->setEnabled(view.enabled);
    m_scrollBar->setValue(view.first);
    // Runs after setValue, because ShowPlace inside it reads the scroll bar's value.
    ShowCount(list.Count());
    // Each box once, straight to its new text; boxes past the list empty.
    FillBoxes(view.first, true);
    return view.first;
}

void CPageDialog::ShowCount(int count)
{
    // Stored so that ShowPlace can rebuild the place text on each scroll without the list.
    m_count = count;
    Item<QLabel>(kCountLabel)->setText(QStringView(Pager::CountText(count)).toString());
    ShowPlace();
    AnnounceCount();
}

void CPageDialog::ShowPlace()
{
    // Built from the current value and m_count, so ShowCount must have set the count first.
    m_scrollBar->setAccessibleDescription(
        QStringView(Pager::PlaceText(m_scrollBar->value(), m_count)).toString());
}

void CPageDialog::AnnounceCount()
{
    // A list that changes on a page out of sight is heard when it is shown.
    if (isVisible())
        Item<StaticText>(kCountLabel)->Announce();
}

QString CPageDialog::BoxName(int box)
{
    // Counts from 1 for the listener: box 0 is "文例1" and box 4 is "文例5".
    return QStringLiteral("文例%1").arg(box + 1);
}

void CPageDialog::ShowEntries(int first)
{
    FillBoxes(first, false);
}

void CPageDialog::FillBoxes(int first, bool afresh)
{
    // With no list the count is 0. An entry index below 0 gives the box no remark, so it shows
    // empty.
    const int count = m_list ? m_list->Count() : 0;
    for (int k = 0; k < kBoxCount; ++k) {
        const int entry = Pager::EntryForBox(first, k, count);
        m_edit[k].ShowRemark(entry < 0 ? nullptr : &m_list->Entry(entry), m_words, afresh);
    }
}

void CPageDialog::ClearSentenceBoxes()
{
    // Only the text is cleared; m_list and the scroll bar are left as they are.
    for (CMyEdit &edit : m_edit)
        edit.SetWindowText(QString());
}

void CPageDialog::ShowNoMatches()
{
    m_listWords = m_words;
    ClearSentenceBoxes();
    // A range of 0 to 0 also forces the value to 0, so ShowCount's ShowPlace reports the top.
    m_scrollBar->setRange(0, 0);
    m_scrollBar->setEnabled(false);
    ShowCount(0);
}

void CPageDialog::OnVScroll(int code, int thumbPosition, QWidget *)
{
    // Pager codes become a new value here. Any other code leaves the value the scroll bar already
    // took.
    if (code >= Pager::LineUp && code <= Pager::Bottom)
        m_scrollBar->setValue(
            Pager::Scroll(code, m_scrollBar->value(), m_scrollBar->maximum(), thumbPosition));
    const int first = m_scrollBar->value();
    // Runs before the boxes are refilled, with the value the boxes are about to show.
    OnFirstEntryChanged(first);
    ShowEntries(first);
    ShowPlace();
}

void CPageDialog::ExchangeSentenceArea(CDataExchange &dx)
{
    DDX_Control(dx, kScrollBar, m_scrollBar);
    for (int k = 0; k < kBoxCount; ++k) {
        QPlainTextEdit *edit = nullptr;
        // Box k is bound to control id kFirstBox + k, that is 1037 to 1041.
        DDX_Control(dx, kFirstBox + k, edit);
        m_edit[k].Attach(edit);
    }
}

void CPageDialog::InitSentenceArea()
{
    m_scrollBar->setPageStep(Pager::kPageSize);
    m_scrollBar->setAccessibleName(ScrollBarName());
    ShowPlace();
    // Marks the count label live, so ShowCount's text changes are announced.
    Item<StaticText>(kCountLabel)->SetLive(true);
    m_fontSentence = Fonts::Sentence();
    for (int k = 0; k < kBoxCount; ++k) {
        // A box whose control was not bound returns null here and gets no font or name.
        if (QPlainTextEdit *edit = m_edit[k].Edit()) {
            edit->setFont(m_fontSentence);
            // Heard by its place, since all five look alike.
            edit->setAccessibleName(BoxName(k));
        }
    }
    // Runs last, because the box is placed by the geometry of the count caption and count label.
    CreateLengthBox();
}

QString CPageDialog::LengthCaption()
{
    return QStringLiteral("字数");
}

void CPageDialog::CreateLengthBox()
{
    m_lengthBox = new QComboBox(this);
    m_lengthBox->setObjectName(QString::number(kLengthBox));
    m_lengthBox->setAccessibleName(LengthCaption());
    m_lengthBox->setFont(Fonts::Dialog());
    for (int choice = 0; choice < LengthFilter::kChoiceCount; ++choice)
        m_lengthBox->addItem(QStringView(LengthFilter::Caption(choice)).toString());
    auto *caption = new QLabel(LengthCaption(), this);
    caption->setFont(Fonts::Dialog());
    caption->setBuddy(m_lengthBox);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(palette);

    // On the band, ending where the count caption's gap to the count ends.
    const QRect count = Item<QLabel>(kCountCaption)->geometry();
    const QRect label = Item<QLabel>(kCountLabel)->geometry();
    // Gap between the caption's right edge and the label's left edge. For example, right 99 and
    // left 104 give a gap of 4.
    const int gap = label.left() - count.right() - 1;
    const int width = m_lengthBox->sizeHint().width();
    const int height = kHeaderBand.height() - 2;
    // With count.left 200, gap 4 and width 80, the box spans 116 to 195, leaving pixels 196 to 199
    // free as the same gap. It is one pixel inside the band at top and bottom.
    m_lengthBox->setGeometry(count.left() - gap - width, kHeaderBand.top() + 1, width, height);
    const int captionWidth = caption->sizeHint().width();
    caption->setGeometry(m_lengthBox->x() - gap - captionWidth, kHeaderBand.top(), captionWidth,
                         kHeaderBand.height());
    // Keys and the wheel pass the page's filter, as on every other control;
    // in the tab order after the sentence area.
    m_lengthBox->installEventFilter(this);
    // Connected after the items are added, so filling the box does not call OnFiltersChanged.
    connect(m_lengthBox, &QComboBox::currentIndexChanged, this, &CPageDialog::OnLengthChanged);
}

void CPageDialog::OnLengthChanged(int choice)
{
    // Stays 0, the first caption, until the user picks another.
    m_nLength = choice;
    OnFiltersChanged();
}

void CPageDialog::KeepFilterMatches(MatchList &list) const
{
    // Keeps entries with every word, then removes those longer than the chosen limit.
    KeywordFilter::Keep(list, m_words);
    LengthFilter::Keep(list, m_nLength);
}

CtlColor CPageDialog::SentenceAreaColor(QWidget *control, CtlColor color) const
{
    // A control whose name is not a number reads as 0 and matches none of these ids.
    const int id = control->objectName().toInt();
    if (id == kHeaderLabel || id == kCountLabel || id == kCountCaption)
        color = {Qt::white, Colours::kHeader, Colours::kHeader};
    // Only the edits among the box ids turn white, and they keep their own text colour.
    if (id >= kFirstBox && id < kFirstBox + kBoxCount && qobject_cast<QPlainTextEdit *>(control))
        color = {color.text, Qt::white, Qt::white};
    return color;
}

void CPageDialog::PaintPanelAndHeader(QPainter &painter) const
{
    // The column width is given in dialog units and converted to pixels for this page.
    painter.fillRect(QRect(0, 0, DuToPixelsX(Templates::kLeftColumnWidth), height()), m_brushPanel);
    painter.fillRect(kHeaderBand, Colours::kHeader);
}

bool CPageDialog::PreTranslateMessage(QKeyEvent *event)
{
    return IsBackEnterEscape(event);
}

bool CPageDialog::OnMouseWheel(int delta)
{
    // Always returns true, so the wheel is consumed even when the bar is disabled.
    if (m_scrollBar->isEnabled())
        OnVScroll(Pager::WheelCode(delta), 0, m_scrollBar);
    return true;
}

void CPageDialog::OnLButtonDown()
{
    m_scrollBar->setFocus(Qt::MouseFocusReason);
}

void CPageDialog::OnFirstEntryChanged(int) {}

void CPageDialog::SetKeywords(const KeywordFilter::Words &words)
{
    m_words = words;
    // A hidden page waits for showEvent; the same words again rebuild nothing.
    if (isVisible() && m_words != m_listWords)
        OnFiltersChanged();
}

void CPageDialog::SetUsedRemarks(UsedRemarks *used)
{
    for (CMyEdit &edit : m_edit)
        edit.SetUsedRemarks(used);
}

void CPageDialog::SetDrafts(const ClassDrafts *drafts, const CMyEdit::AddToDraft &add)
{
    for (CMyEdit &edit : m_edit)
        edit.SetDrafts(drafts, add);
}

void CPageDialog::RefreshNotes()
{
    for (CMyEdit &edit : m_edit)
        edit.RefreshNote();
}

void CPageDialog::OnFiltersChanged()
{
    // Recorded before the refill, so a later showEvent finds nothing to do. The boxes reread the
    // kept list at the current place.
    m_listWords = m_words;
    if (m_list)
        ShowEntries(m_scrollBar->value());
}

void CPageDialog::showEvent(QShowEvent *event)
{
    CDialog::showEvent(event);
    if (m_words != m_listWords)
        OnFiltersChanged();
}

} // namespace tavik
