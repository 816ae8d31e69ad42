#include "TabControl.h"

#include "Dialog.h"

#include <QPainter>

namespace tavik {

// The bar of tabs, drawn by the dialog that owns the control.
class TabControl::TabBar : public QTabBar
{
public:
    explicit TabBar(TabControl *owner) : QTabBar(owner), m_owner(owner)
    {
        setDrawBase(false);
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
    }

protected:
    // Each tab as wide as its caption needs (with room around it), never
    // wider than the size asked for.
    QSize tabSizeHint(int index) const override
    {
        const int natural = fontMetrics().horizontalAdvance(tabText(index)) + 32;
        return {std::min(m_owner->ItemSize().width(), std::max(natural, 160)),
                m_owner->ItemSize().height()};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent *) override
    {
        auto *dialog = qobject_cast<CDialog *>(m_owner->parentWidget());
        QPainter painter(this);
        for (int i = 0; i < count(); ++i) {
            if (dialog)
                dialog->OnDrawItem(m_owner->objectName().toInt(), i, painter, tabRect(i),
                                   tabText(i));
        }
    }

private:
    TabControl *m_owner;
};

TabControl::TabControl(QWidget *parent) : QWidget(parent), m_bar(new TabBar(this))
{
    // Beneath its siblings: where it has no tab it lets the pointer through
    // to the controls that overlap it (the exit and manual buttons).
    lower();
    m_bar->move(2, 0);
    // One stop in the tab order; a click on a tab takes the focus and the
    // arrow keys then change the tab.
    m_bar->setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(m_bar);
    connect(m_bar, &QTabBar::currentChanged, this, &TabControl::selectionChanged);
}

bool TabControl::InsertItem(int index, const QString &caption)
{
    if (index < 0 || index > m_bar->count())
        return false;
    m_bar->insertTab(index, caption);
    m_bar->resize(m_bar->sizeHint());
    return true;
}

void TabControl::SetItemSize(const QSize &size)
{
    m_itemSize = size;
    // Setting a caption again makes the bar lay its tabs out anew.
    for (int i = 0; i < m_bar->count(); ++i)
        m_bar->setTabText(i, m_bar->tabText(i));
    m_bar->resize(m_bar->sizeHint());
    m_bar->updateGeometry();
    m_bar->update();
}

QPoint TabControl::DisplayOrigin() const
{
    // The display area keeps a margin inside the frame, as the platform's
    // tab control does.
    return pos() + QPoint(2, m_itemSize.height() + 4);
}

QRect TabControl::GetItemRect(int index) const
{
    return m_bar->tabRect(index).translated(m_bar->pos());
}

void TabControl::paintEvent(QPaintEvent *)
{
    // The display area's frame, below the tabs.
    QPainter painter(this);
    const QRect pane = rect().adjusted(0, m_itemSize.height(), -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(pane);
}

void TabControl::resizeEvent(QResizeEvent *)
{
    m_bar->resize(m_bar->sizeHint());
}

} // namespace tavik
