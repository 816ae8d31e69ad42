#include "DlgKyokaEng.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

namespace {

// The frame behind the sub-topic radios: the width of the combo box, the
// height of the sub-topic label.
constexpr QRect kFrames[] = {QRect(56, 33, 219, 285)};

} // namespace

CDlgKyokaEng::CDlgKyokaEng() : CDlgKyokaPanel(Templates::kEnglishPanel, TopicTables::kEnglish) {}

CDlgKyokaEng::~CDlgKyokaEng() = default;

std::span<const QRect> CDlgKyokaEng::Frames() const
{
    return kFrames;
}

} // namespace tavik
