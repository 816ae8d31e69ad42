// The English panel: one main-topic list for every grade, eleven sub-topic
// radios; the grammar sub-topics differ by grade.
#pragma once

#include "DlgKyokaPanel.h"

namespace tavik {

class CDlgKyokaEng : public CDlgKyokaPanel
{
    Q_OBJECT

public:
    CDlgKyokaEng();
    ~CDlgKyokaEng() override;
};

} // namespace tavik
