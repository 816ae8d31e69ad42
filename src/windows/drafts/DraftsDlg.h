// The window "所見の下書き": the class list on the left, the chosen
// student's draft on the right with its count against the class's limit,
// and the buttons that take the class out (clipboard, CSV file) and back
// in. Non-modal and resizable; closing it only hides it. The main window
// makes it when it is first opened, and owns the drafts it shows.
//
// Data flow: every edit goes straight into the ClassDrafts model; the
// window then shows what the model says (count, shared sentences, marks)
// and reports draftsChanged, on which the main window recounts the notes
// of its sentence boxes. Nothing is written anywhere but to a file that
// the teacher names.
#pragma once

#include <QKeySequence>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <string_view>

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTableWidgetItem;

namespace tavik {

class CDraftEdit;
class ClassDrafts;

class CDraftsDlg : public QWidget
{
    Q_OBJECT

public:
    // Control identifiers, each the objectName of its control.
    static constexpr int kStudentList = 1201;
    static constexpr int kAddStudent = 1202;
    static constexpr int kPasteNames = 1203;
    static constexpr int kRemoveStudent = 1204;
    static constexpr int kDraftEdit = 1205;
    static constexpr int kCount = 1206;
    static constexpr int kLimit = 1207;
    static constexpr int kPrevious = 1208;
    static constexpr int kNext = 1209;
    static constexpr int kCopy = 1210;
    static constexpr int kCopyAll = 1211;
    static constexpr int kExport = 1212;
    static constexpr int kImport = 1213;
    // The columns of the class list.
    static constexpr int kNumberColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kSharedColumn = 2;

    static inline const QKeySequence kPreviousKey{Qt::ALT | Qt::Key_Up};
    static inline const QKeySequence kNextKey{Qt::ALT | Qt::Key_Down};
    static inline const QColor kOverLimitColor{204, 0, 0};
    static inline const QColor kSharedColor{255, 214, 170};

    static QString Caption() { return QStringLiteral("所見の下書き"); }
    static QString UnsavedQuestion() { return QStringLiteral("下書きは保存されていません。"); }

    // Replaceable in tests: the file the teacher names ("" for none), and a
    // question answered by the index of the button chosen (-1 for none).
    static std::function<QString(QWidget *, const QString &caption)> s_saveFileName;
    static std::function<QString(QWidget *, const QString &caption)> s_openFileName;
    static std::function<int(QWidget *, const QString &text, const QStringList &buttons)> s_ask;

    CDraftsDlg(ClassDrafts &drafts, QWidget *parent);

    // Shows the window, beside `beside` the first time.
    void Open(const QWidget *beside);
    // Appends a remark to the chosen student's draft; an empty class gets
    // its first student.
    void AddRemark(std::u16string_view remark);
    // Asks before the program ends with unsaved drafts; false: stay.
    bool ConfirmEnd();
    // Writes the class to a file the teacher names; false when not written.
    bool Export();

signals:
    void draftsChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateControls();
    QPushButton *CreateButton(int id, const QString &caption);
    void ShowClass();
    void ShowStudent();
    void ShowDraftState();
    void ShowMarks();
    void UpdateButtons();

    void OnCurrentRowChanged(int row);
    void OnItemChanged(QTableWidgetItem *item);
    void OnDraftEdited();
    void OnLimitChanged(int limit);
    void OnAddStudent();
    void OnPasteNames();
    void OnRemoveStudent();
    void OnMove(int step);
    void OnCopy();
    void OnCopyAll();
    void OnImport();
    void Changed();

    ClassDrafts &m_drafts;
    QTableWidget *m_list = nullptr;
    QLabel *m_studentLabel = nullptr;
    CDraftEdit *m_edit = nullptr;
    QLabel *m_count = nullptr;
    QSpinBox *m_limit = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_copy = nullptr;
    // While the window writes the model's state into its controls.
    bool m_showing = false;
    bool m_placed = false;
};

} // namespace tavik
