// A catalogue is an ordered list of remarks compiled into the program. The
// order of the list is the order of every match list.
#pragma once

#include "core/topics/TopicSet.h"

#include <span>
#include <string_view>

namespace tavik {

// The 観点 of evaluation a subject remark speaks to, one bit each.
enum Aspect : unsigned char
{
    kKnowledge = 1, // 知識・技能
    kThinking = 2,  // 思考・判断・表現
    kAttitude = 4,  // 主体的に学習に取り組む態度
};

// The student a subject remark is written for.
enum class Target : unsigned char
{
    None,     // overall and record remarks
    Achieved, // 成: shows results
    Striving, // 課: has yet to reach the goal
};

struct CatalogueEntry
{
    std::u16string_view text;
    // Subject catalogues: the four-digit key code in the former topic
    // tables, empty where the remark has none. Overall and record
    // catalogues: sixteen flag characters.
    std::u16string_view code;
    // Subject catalogues: the key code in today's topic tables, or empty.
    std::u16string_view current = {};
    // Subject catalogues: Aspect bits, and the student the remark is for.
    unsigned char aspects = 0;
    Target target = Target::None;

    // The key code in a set of topic tables; empty where there is none.
    std::u16string_view KeyCode(TopicSet set) const
    {
        return set == TopicSet::Current ? current : code;
    }
};

using Catalogue = std::span<const CatalogueEntry>;

} // namespace tavik
