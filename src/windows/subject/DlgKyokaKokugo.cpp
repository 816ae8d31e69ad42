/*
 * Pairs the Japanese panel template with the Japanese topic tables; all behaviour comes from
 * CDlgKyokaPanel.
 */
#include "DlgKyokaKokugo.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

CDlgKyokaKokugo::CDlgKyokaKokugo()
    : CDlgKyokaPanel(Templates::kJapanesePanel, TopicTables::kJapanese)
{}

CDlgKyokaKokugo::~CDlgKyokaKokugo() = default;

} // namespace tavik
