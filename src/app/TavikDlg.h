// The main window: a tab control with three coloured tabs, one page per
// tab, the exit button "終了" and the manual button. The window's size is
// fixed; Enter and Escape never close it, Backspace on the exit button or
// the tabs ends the program as "終了" does.
#pragma once

#include "framework/Dialog.h"
#include "overall/DlgTabTsuchi.h"
#include "record/DlgTabShido.h"
#include "subject/DlgTabKyoka.h"

#include <QColor>
#include <QUrl>

#include <functional>

namespace tavik {

class TabControl;

class CTavikDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kExitButton = 1;
    static constexpr int kTabControl = 1000;
    static constexpr int kManualButton = 1037;
    static constexpr int kTabCount = 3;

    CTavikDlg();
    ~CTavikDlg() override;

    // Opens a local file with the desktop's default program; replaceable in tests.
    static std::function<void(const QUrl &)> s_openUrl;

    // Creates the subject, overall and record pages in that order and lays
    // all three over the tab area; false when one fails.
    bool CreatePages();
    // Shows the page of tab `index` and hides the other two.
    void ShowPage(int index);
    // The page of a tab (created or not), or nullptr for an index without a tab.
    CDialog *Page(int index) const;

    static QColor TabColor(int index);
    static QString TabCaption(int index);

    void OnDrawItem(int id, int item, QPainter &painter, const QRect &rect,
                    const QString &text) override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    bool PreTranslateMessage(QKeyEvent *event) override;
    void OnCommand(int id, int code) override;

private:
    void OnTcnSelchangeTab();
    void OnOpenManual();

    TabControl *m_tabCtrl = nullptr;
    CDlgTabShido m_pageRecord;
    CDlgTabKyoka m_pageSubject;
    CDlgTabTsuchi m_pageOverall;
};

} // namespace tavik
