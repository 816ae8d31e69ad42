/*
 * Builds the science panel from its template; the science subject number doubles as its refresh
 * command.
 */
#include "DlgKyokaRika.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

CDlgKyokaRika::CDlgKyokaRika() : CDlgKyokaPanel(Templates::kSciencePanel, TopicTables::kScience) {}

CDlgKyokaRika::~CDlgKyokaRika() = default;

} // namespace tavik
