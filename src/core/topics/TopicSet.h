// Which topic tables a subject lookup uses: those of the former course of
// study, the program's first set, or those of the course of study in force
// today. Both share one key scheme, so a key code names a sub-topic only
// together with its set.
#pragma once

namespace tavik {

enum class TopicSet
{
    Former,
    Current,
};

} // namespace tavik
