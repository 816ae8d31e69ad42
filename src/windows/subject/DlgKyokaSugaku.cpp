/*
 * Builds the mathematics panel from its template; the mathematics subject number doubles as its
 * refresh command.
 */
#include "DlgKyokaSugaku.h"

#include "core/topics/TopicTables.h"
#include "windows/templates/Templates.h"

namespace tavik {

CDlgKyokaSugaku::CDlgKyokaSugaku()
    : CDlgKyokaPanel(Templates::kMathematicsPanel, TopicTables::kMathematics)
{}

CDlgKyokaSugaku::~CDlgKyokaSugaku() = default;

} // namespace tavik
