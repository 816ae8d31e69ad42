// One student of the class: the number and name as the teacher typed them,
// and the draft of their remark.
#pragma once

#include <string>

namespace tavik {

struct Student
{
    std::u16string number;
    std::u16string name;
    std::u16string draft;

    bool operator==(const Student &) const = default;
};

} // namespace tavik
