// What the three tab pages share: the sentence area on the right (five
// sentence boxes, the count label, the scroll bar), the pager that shows a
// match list in it, the painted left column and header band, and the key
// filter that keeps Backspace, Enter and Escape from doing anything.
//
// The words of the main window's keyword field reach every page. Each
// page's rebuild ends by keeping the entries that contain every word (no
// words keep everything) and are no longer than the page's "字数" box
// allows (すべて keeps every length); the shown page rebuilds when the words
// change, a hidden one when it is next shown.
#pragma once

#include "MyEdit.h"
#include "core/KeywordFilter.h"
#include "core/MatchList.h"
#include "framework/Dialog.h"
#include "windows/templates/Templates.h"

#include <QColor>
#include <QFont>

class QComboBox;
class QScrollBar;

namespace tavik {

class CPageDialog : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kFirstBox = 1037;
    static constexpr int kBoxCount = 5;
    static constexpr int kHeaderLabel = 1034;
    static constexpr int kCountLabel = 1035;
    static constexpr int kCountCaption = 1036;
    static constexpr int kScrollBar = 1033;
    // The "字数" box, left of the count caption on the header band.
    static constexpr int kLengthBox = 1050;
    // The band behind the header labels, painted on every page.
    static constexpr QRect kHeaderBand = Templates::kHeaderBand;

    CPageDialog(const DialogTemplate &dialogTemplate, QColor panelColor);

    // Shows a newly built list from entry `start` (moved up so that the last
    // window is full); returns the first entry used. The list must stay
    // alive and unchanged until the next call.
    int ShowMatchList(const MatchList &list, int start);
    void ShowEntries(int first);
    void ClearSentenceBoxes();
    // Empty boxes, "0 件", scroll bar disabled; the match list stays as it was.
    void ShowNoMatches();
    // Has the count of the list on show spoken (a page that comes into view).
    void AnnounceCount();

    // What assistive technology calls box `box` (0 to 4) and the scroll bar.
    static QString BoxName(int box);
    static QString ScrollBarName() { return QStringLiteral("文例の位置"); }

    void OnVScroll(int code, int thumbPosition, QWidget *scrollBar) override;

    // The "字数" box's name and the caption beside it.
    static QString LengthCaption();

    // The folded words of the keyword field.
    void SetKeywords(const KeywordFilter::Words &words);
    const KeywordFilter::Words &Keywords() const { return m_words; }
    // The main window's set of remarks copied whole.
    void SetUsedRemarks(UsedRemarks *used);
    // The class's drafts, which the boxes' notes count, and where a box
    // sends its remark.
    void SetDrafts(const ClassDrafts *drafts, const CMyEdit::AddToDraft &add);
    // The drafts changed: the boxes' notes count them again.
    void RefreshNotes();

protected:
    // Binds the scroll bar and attaches the sentence boxes; from DoDataExchange.
    void ExchangeSentenceArea(CDataExchange &dx);
    // Creates the sentence font and sets it on the boxes, and the "字数"
    // box; from OnInitDialog.
    void InitSentenceArea();
    // The header labels in white on the band, the sentence boxes white.
    CtlColor SentenceAreaColor(QWidget *control, CtlColor color) const;
    // The left column in the page's colour and the header band.
    void PaintPanelAndHeader(QPainter &painter) const;

    bool PreTranslateMessage(QKeyEvent *event) override;
    bool OnMouseWheel(int delta) override;
    void OnLButtonDown() override;
    // The first entry shown changed by scrolling.
    virtual void OnFirstEntryChanged(int first);
    // The words or the length changed while the page is shown, or the words
    // changed while it was hidden and it is shown now. By default the boxes
    // show the same entries with the new words highlighted; a page rebuilds
    // its list.
    virtual void OnFiltersChanged();
    // The last step of every rebuild: the entries that contain every word,
    // within the length chosen.
    void KeepFilterMatches(MatchList &list) const;

    void showEvent(QShowEvent *event) override;

    // The left column, in the page's own colour.
    QColor m_brushPanel;
    QScrollBar *m_scrollBar = nullptr;
    CMyEdit m_edit[kBoxCount];
    QFont m_fontSentence;

private:
    void CreateLengthBox();
    void OnLengthChanged(int choice);
    // The count label, spoken at once wherever the focus is.
    void ShowCount(int count);
    // Tells assistive technology where the list stands.
    void ShowPlace();

    // The entries from `first` into the five boxes (see CMyEdit::ShowRemark).
    void FillBoxes(int first, bool afresh);

    const MatchList *m_list = nullptr;
    int m_count = 0;
    QComboBox *m_lengthBox = nullptr;
    // The choice of the "字数" box, an index of LengthFilter's limits.
    int m_nLength = 0;
    KeywordFilter::Words m_words;
    // The words that the list on show was built with.
    KeywordFilter::Words m_listWords;
};

} // namespace tavik
