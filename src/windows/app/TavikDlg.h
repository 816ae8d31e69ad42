// The main window: a tab control with three coloured tabs, one page per
// tab, the exit button "終了" and the manual button. The window's size is
// fixed; Enter and Escape never close it, Backspace on the exit button or
// the tabs ends the program as "終了" does.
//
// Beside the tabs lies the keyword field. Its words are folded once when
// they change and handed to every page, which narrows its list by them.
// The window also keeps the set of remarks copied whole during this run;
// every sentence box asks it when it is filled.
//
// It owns the class's drafts too, which the button "下書き" shows in the
// drafts window, made when first opened. Ending the program with drafts
// not yet written to a file asks first.
#pragma once

#include "core/KeywordFilter.h"
#include "core/UsedRemarks.h"
#include "core/drafts/ClassDrafts.h"
#include "framework/Dialog.h"
#include "windows/overall/DlgTabTsuchi.h"
#include "windows/record/DlgTabShido.h"
#include "windows/subject/DlgTabKyoka.h"

#include <QColor>
#include <QSize>
#include <QUrl>

#include <functional>

class QLineEdit;
class QPushButton;

namespace tavik {

class CDraftsDlg;
class CPageDialog;
class TabControl;

class CTavikDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kExitButton = 1;
    static constexpr int kTabControl = 1000;
    static constexpr int kManualButton = 1037;
    static constexpr int kKeywordField = 1042;
    static constexpr int kDraftsButton = 1043;
    static constexpr int kTabCount = 3;
    // The pages' tabs, left to right.
    static constexpr int kSubjectTab = 0;
    static constexpr int kOverallTab = 1;
    static constexpr int kRecordTab = 2;
    // The size the tab control is asked to give each tab.
    static constexpr QSize kTabItemSize{400, 24};

    CTavikDlg();
    ~CTavikDlg() override;

    // Opens a local file with the desktop's default program; replaceable in tests.
    static std::function<void(const QUrl &)> s_openUrl;

    // Creates the page of tab `index` over the tab area unless it exists;
    // false for an index without a tab or when the page cannot be made.
    bool CreatePage(int index);
    // Shows the page of tab `index`, created on its first showing, and
    // hides the other two.
    void ShowPage(int index);
    // The page of a tab (created or not), or nullptr for an index without a tab.
    CDialog *Page(int index) const;

    static QString TabCaption(int index);
    // The placeholder and accessible name of the keyword field.
    static QString KeywordCaption();
    // The name of the keyword field's clear button.
    static QString ClearCaption();
    static QString DraftsCaption();

    // Shows the drafts window, made on its first opening.
    void OpenDrafts();
    // The drafts window, nullptr until it is first opened.
    CDraftsDlg *DraftsWindow() const { return m_draftsDlg; }

    void OnDrawItem(int id, int item, QPainter &painter, const QRect &rect,
                    const QString &text) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    bool PreTranslateMessage(QKeyEvent *event) override;
    void OnCommand(int id, int code) override;
    void OnOK() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void OnTcnSelchangeTab();
    void OnOpenManual();
    // Puts the keyword field between the last tab and the manual button.
    void CreateKeywordField();
    void OnKeywordChanged(const QString &text);
    // Puts the drafts button between the keyword field and the manual button.
    void CreateDraftsButton();
    void OnAddToDraft(const CatalogueEntry &remark);
    // The drafts changed: the shown page's boxes count them again.
    void OnDraftsChanged();
    CPageDialog *PageDialog(int index) const;

    TabControl *m_tabCtrl = nullptr;
    QLineEdit *m_keywordEdit = nullptr;
    KeywordFilter::Words m_words;
    // Before the pages, whose boxes ask them until they go.
    UsedRemarks m_usedRemarks;
    ClassDrafts m_drafts;
    QPushButton *m_draftsButton = nullptr;
    CDraftsDlg *m_draftsDlg = nullptr;
    CDlgTabShido m_pageRecord;
    CDlgTabKyoka m_pageSubject;
    CDlgTabTsuchi m_pageOverall;
};

} // namespace tavik
