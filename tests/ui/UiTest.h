// What the window tests share: controls found by their identifier, clicks
// where a click always lands, a wheel notch, what the sentence area shows,
// the colours a page gives and paints, and a stand-in for the message box.
#pragma once

#include "framework/Dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <utility>

namespace uitest {

// The five sentence boxes of every page, 1037 to 1041.
constexpr int kFirstBox = 1037;
constexpr int kBoxCount = 5;

// The main window's tabs, left to right.
constexpr int kSubjectTab = 0;
constexpr int kOverallTab = 1;
constexpr int kRecordTab = 2;

// The control `id` of a dialog, looked for among its own children only.
template <typename T = QWidget> T *Control(const QWidget *dialog, int id)
{
    return dialog->findChild<T *>(QString::number(id), Qt::FindDirectChildrenOnly);
}

// Clicks a radio or check box on its indicator, any other control in its
// middle.
inline void Click(QWidget *control)
{
    QVERIFY(control);
    const bool button = qobject_cast<QAbstractButton *>(control);
    QTest::mouseClick(control, Qt::LeftButton, {},
                      button ? QPoint(6, control->height() / 2) : control->rect().center());
}

// One notch of the wheel towards the user, at `pos` in `widget`.
inline void WheelDown(QWidget *widget, QPointF pos)
{
    QWheelEvent event(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// The count label's text for `count` remarks.
inline QString CountText(qsizetype count)
{
    return QStringLiteral("%1 件").arg(count);
}

inline QString LabelText(const QWidget *dialog, int id)
{
    return Control<QLabel>(dialog, id)->text();
}

// The texts of the five sentence boxes.
inline QStringList BoxTexts(const QWidget *page)
{
    QStringList texts;
    for (int id = kFirstBox; id < kFirstBox + kBoxCount; ++id)
        texts << Control<QPlainTextEdit>(page, id)->toPlainText();
    return texts;
}

// Character i: '1' where button `firstId + i` is enabled (or checked).
inline QString ButtonMask(const QWidget *dialog, int firstId, int lastId, bool enabled)
{
    QString mask;
    for (int id = firstId; id <= lastId; ++id) {
        const auto *button = Control<QAbstractButton>(dialog, id);
        mask += (enabled ? button->isEnabled() : button->isChecked()) ? '1' : '0';
    }
    return mask;
}

// The share of the image's pixels that have exactly this colour.
inline double Share(const QImage &image, QColor color)
{
    qsizetype same = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            same += QColor(image.pixel(x, y)) == color;
    }
    return double(same) / double(image.width() * image.height());
}

// The columns of a colour table: control, text and background colour.
inline void AddColourColumns()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
}

// The rows that every page's colour table shares: the white header
// captions on the dark band and a white sentence box (`box`).
inline void AddSentenceAreaColourRows(int box)
{
    const QColor header(51, 51, 51);
    QTest::newRow("header label") << 1034 << QColor(Qt::white) << header;
    QTest::newRow("count label") << 1035 << QColor(Qt::white) << header;
    QTest::newRow("count caption") << 1036 << QColor(Qt::white) << header;
    QTest::newRow("sentence box") << box << QColor() << QColor(Qt::white);
}

// The colours the page gives control `id`, and that most of the control
// shows them on screen.
inline void VerifyControlColour(tavik::CDialog *page, int id, QColor text, QColor background)
{
    QWidget *control = Control(page, id);
    const tavik::CtlColor color = page->OnCtlColor(control);
    QCOMPARE(color.text, text);
    QCOMPARE(color.textBackground, background);
    QCOMPARE(color.brush, background);
    auto *edit = qobject_cast<QPlainTextEdit *>(control);
    const QImage image = (edit ? edit->viewport() : control)->grab().toImage();
    QVERIFY2(Share(image, background) > 0.5, qPrintable(QColor(image.pixel(0, 0)).name()));
}

// The colour row of the current test function, checked on `page`.
inline void VerifyColourRow(tavik::CDialog *page)
{
    QFETCH(int, control);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    VerifyControlColour(page, control, text, background);
}

// The row of the current test function: the page paints `color` at `point`.
inline void VerifyPaintedRow(tavik::CDialog *page)
{
    QFETCH(QPoint, point);
    QFETCH(QColor, color);
    const QImage image = page->grab().toImage();
    QCOMPARE(QColor(image.pixel(point)), color);
}

// Creates `page` inside `host` and shows both: a page in a dialog, where an
// Escape that got through would close the dialog.
inline void ShowInHost(QDialog &host, tavik::CDialog *page)
{
    QVERIFY(page->Create(&host));
    host.resize(page->size());
    page->show();
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
}

// While alive, the message box calls `stand-in` in place of showing itself.
class MessageBoxHook
{
public:
    using Box = std::function<void(QWidget *, const QString &)>;
    explicit MessageBoxHook(Box standIn)
        : m_saved(std::exchange(tavik::CDialog::s_messageBox, standIn))
    {}
    ~MessageBoxHook() { tavik::CDialog::s_messageBox = m_saved; }
    MessageBoxHook(const MessageBoxHook &) = delete;
    MessageBoxHook &operator=(const MessageBoxHook &) = delete;

private:
    Box m_saved;
};

} // namespace uitest
