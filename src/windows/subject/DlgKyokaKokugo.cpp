#include "DlgKyokaKokugo.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

namespace {

// The frame behind the sub-topic radios: the width of the combo box, the
// height of the sub-topic label.
constexpr QRect kFrames[] = {QRect(56, 33, 219, 140)};

} // namespace

CDlgKyokaKokugo::CDlgKyokaKokugo()
    : CDlgKyokaPanel(Templates::kJapanesePanel, TopicTables::kJapanese)
{}

CDlgKyokaKokugo::~CDlgKyokaKokugo() = default;

std::span<const QRect> CDlgKyokaKokugo::Frames() const
{
    return kFrames;
}

} // namespace tavik
