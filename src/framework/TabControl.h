// A tab control with owner-drawn, fixed-size tabs: a row of tabs across
// the top of a framed display area. The dialog draws each tab (OnDrawItem)
// and hears of a change of the selected tab as a command with code
// TCN_SELCHANGE.
#pragma once

#include <QTabBar>
#include <QWidget>

namespace tavik {

class CDialog;

class TabControl : public QWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent);

    // false when the item could not be inserted.
    bool InsertItem(int index, const QString &caption);
    // The size asked for each tab; the width shrinks so that all tabs fit.
    void SetItemSize(const QSize &size);
    QSize ItemSize() const { return m_itemSize; }
    int GetCurSel() const { return m_bar->currentIndex(); }
    void SetCurSel(int index) { m_bar->setCurrentIndex(index); }
    int GetItemCount() const { return m_bar->count(); }
    QString GetItemText(int index) const { return m_bar->tabText(index); }
    // Where a page over the display area has its top-left corner, in the
    // parent's coordinates: inside the frame, below the tabs.
    QPoint DisplayOrigin() const;
    // The tab's rectangle in this control's coordinates.
    QRect GetItemRect(int index) const;
    QTabBar *Bar() const { return m_bar; }

signals:
    void selectionChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class TabBar;
    QTabBar *m_bar;
    // None until the dialog asks for one.
    QSize m_itemSize;
};

} // namespace tavik
