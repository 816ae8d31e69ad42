#include "DlgKyokaSugaku.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

namespace {

// The frame behind the sub-topic radios: the width of the combo box, the
// height of the sub-topic label.
constexpr QRect kFrames[] = {QRect(56, 33, 219, 167)};

} // namespace

CDlgKyokaSugaku::CDlgKyokaSugaku()
    : CDlgKyokaPanel(Templates::kMathematicsPanel, TopicTables::kMathematics)
{}

CDlgKyokaSugaku::~CDlgKyokaSugaku() = default;

std::span<const QRect> CDlgKyokaSugaku::Frames() const
{
    return kFrames;
}

} // namespace tavik
