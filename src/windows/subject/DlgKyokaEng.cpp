/*
 * Pairs the English panel template with the English topic tables; CDlgKyokaPanel does the rest.
 */
#include "DlgKyokaEng.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

CDlgKyokaEng::CDlgKyokaEng() : CDlgKyokaPanel(Templates::kEnglishPanel, TopicTables::kEnglish) {}

CDlgKyokaEng::~CDlgKyokaEng() = default;

} // namespace tavik
