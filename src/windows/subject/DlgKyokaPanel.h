// What the five subject panels share: a combo box of main topics (大項目)
// and, below it, a column of radios for the sub-topics (小項目) of the chosen
// main topic. The radios have no fixed captions: choosing a main topic
// writes its sub-topics from the topic tables into the first radios, shows
// them and hides the rest. A panel keeps its selection in m_nTopic and
// m_nSubTopic and tells the page by its refresh command, which the page
// handles synchronously, so the page reads the panel's state of that moment.
//
// The captions come from the set of topic tables that the page chooses. A set
// whose longest sub-topic list needs more radios than the former one makes
// the panel taller, by as much as the extra radios take.
#pragma once

#include "core/topics/TopicSet.h"
#include "framework/Dialog.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <span>
#include <string_view>
#include <vector>

class QComboBox;

namespace tavik {

class CDlgKyokaPanel : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTopicCombo = 1016;
    static constexpr int kFirstSubTopic = 1003;
    static constexpr int kTopicLabel = 1036;
    static constexpr int kSubTopicLabel = 1038;

    // `subject` is also the number of the refresh command.
    CDlgKyokaPanel(int templateId, int subject);
    ~CDlgKyokaPanel() override;

    int Subject() const { return m_subject; }
    // The 1-based column position of the radio under the pointer, 0 for none.
    int Hover() const { return m_nHover; }

    // Back to the prompt with every sub-topic radio hidden; sends nothing.
    // The page calls it on a grade change (not on the social-studies panel).
    void ResetSelection();

    // Takes the topic tables of `set`: the main-topic list is refilled and
    // the panel's height follows the radios the set needs. Sends nothing;
    // the page resets the selection next, as on a grade change.
    void SetTopicSet(TopicSet set);
    TopicSet Set() const { return m_set; }

    CtlColor OnCtlColor(QWidget *control) override;

    // Combo-box index: 0 the prompt, 1 and up a main topic, -1 no selection.
    int m_nTopic = 0;
    // Column position of the checked sub-topic radio, hidden radios counted; -1 none.
    int m_nSubTopic = -1;
    // The page's grade (0 to 2); written by the page. Social studies follows
    // its field instead and leaves this alone.
    int m_nGrade = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    bool PreTranslateMessage(QKeyEvent *event) override;
    void OnCommand(int id, int code) override;
    void OnPaint(QPainter &painter) override;
    void OnSetCursor(QWidget *under) override;

    // The main topics at start and the combo box's index, from OnInitDialog.
    virtual void InitTopics();
    // The grade, or in social studies the field, whose tables the panel shows.
    virtual int GradeOrField() const { return m_nGrade; }
    // Whether ResetSelection refills the main topics for m_nGrade.
    virtual bool TopicsFollowGrade() const { return false; }
    // The prompt was chosen in the combo box.
    virtual void OnPromptChosen();
    // The outer rectangles of the white frames behind the radios; by default
    // the one beside the sub-topic label.
    virtual std::vector<QRect> Frames() const;
    // A frame as wide as the combo box and as high as the label beside it.
    QRect FrameBeside(int labelId) const;
    // The labels drawn in the label colour.
    virtual bool IsLabel(int id) const;
    // The radios that take the hover colour.
    virtual bool IsHoverRadio(int id) const;

    void OnCbnSelchangeTopic();
    void OnBnClickedSubTopic();
    // After a main topic or the prompt is chosen.
    void FocusAfterTopic();
    // The captions beside the combo box and the radios name them.
    void LabelControls();

    // Runs the page's handler of this panel's refresh command.
    void SendRefresh();
    QComboBox *TopicCombo() const;
    // Appends the prompt and the main topics of a grade or field.
    void AppendTopics(int gradeOrField);
    void RemoveAllTopics();
    // Every sub-topic radio back to its template caption, hidden.
    void ClearSubTopics();
    // Captions of the first radios from `subTopics`; the rest cleared.
    void SetSubTopics(std::span<const std::u16string_view> subTopics);
    // Creates the brushes and the font, and sets the font on the labels, the
    // combo box and the radios.
    void CreateBrushesAndFont();
    bool IsSubTopicRadio(int id) const;
    int SubTopicCount() const;

    int m_nHover = 0;
    TopicSet m_set = TopicSet::Former;
    QColor m_brushBackground;
    QColor m_brushLabel;
    QColor m_brushHover;
    QFont m_font;

private:
    QString TemplateCaption(int id) const;
    // The template's height of a control, in pixels.
    int TemplateHeight(int id) const;
    // Pixels from the panel's top to the bottom of sub-topic radio `count`.
    int RadioBottom(int count) const;
    void RepaintRadios();

    int m_subject;
};

} // namespace tavik
