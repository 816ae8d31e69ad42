#include "DlgKyokaRika.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

namespace {

// The frame behind the sub-topic radios: the width of the combo box, the
// height of the sub-topic label.
constexpr QRect kFrames[] = {QRect(56, 33, 219, 89)};

} // namespace

CDlgKyokaRika::CDlgKyokaRika() : CDlgKyokaPanel(Templates::kSciencePanel, TopicTables::kScience) {}

CDlgKyokaRika::~CDlgKyokaRika() = default;

std::span<const QRect> CDlgKyokaRika::Frames() const
{
    return kFrames;
}

} // namespace tavik
