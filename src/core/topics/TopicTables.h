// The topic tables of the five subject panels: the main topics (大項目) that a
// panel's combo box offers per grade (social studies: per field) and the
// sub-topics (小項目) of each. Their positions are the digits of the subject
// key codes, so the catalogue compiler checks every key code against them.
//
// There are two sets of tables with the same key scheme: the former course
// of study, which the panels use by default, and today's, which the subject
// page's check box chooses. A remark carries a key code in each set (or none).
#pragma once

#include "TopicSet.h"

#include <span>
#include <string_view>

namespace tavik {

struct MainTopic
{
    std::u16string_view caption;
    std::span<const std::u16string_view> subTopics;
};

class TopicTables
{
public:
    // Subject numbers, in the order of the panels; 0 means none chosen.
    static constexpr int kNoSubject = 0;
    static constexpr int kJapanese = 1;
    static constexpr int kMathematics = 2;
    static constexpr int kScience = 3;
    static constexpr int kSocialStudies = 4;
    static constexpr int kEnglish = 5;
    static constexpr int kSubjectCount = 5;

    // Grades (and the three social-studies fields) are indexed 0 to 2.
    static constexpr int kGradeCount = 3;

    // Entry 0 of every main-topic combo box.
    static constexpr std::u16string_view kPrompt = u"選択してください";

    // The main topics of a subject for a grade (social studies: a field), in
    // combo-box order after the prompt; empty for an unknown subject or grade.
    static std::span<const MainTopic> MainTopics(int subject, int gradeOrField,
                                                 TopicSet set = TopicSet::Former);

    // `topic` is the combo-box index, so 1 is the first main topic. Returns
    // nullptr where the table has no such topic.
    static const MainTopic *Find(int subject, int gradeOrField, int topic,
                                 TopicSet set = TopicSet::Former);

    // The sub-topics of a main topic; empty where the table has no such topic.
    static std::span<const std::u16string_view> SubTopics(int subject, int gradeOrField, int topic,
                                                          TopicSet set = TopicSet::Former);

    // A main topic with exactly one sub-topic: choosing it checks its radio.
    static bool IsSingleItem(int subject, int gradeOrField, int topic,
                             TopicSet set = TopicSet::Former);

    // The most sub-topics of any main topic of the subject in the set: the
    // radios its panel must be able to show.
    static int LongestSubTopicList(int subject, TopicSet set);
};

} // namespace tavik
