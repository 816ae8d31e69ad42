// The Japanese panel: one main-topic list for every grade, five sub-topic radios.
#pragma once

#include "DlgKyokaPanel.h"

namespace tavik {

class CDlgKyokaKokugo : public CDlgKyokaPanel
{
    Q_OBJECT

public:
    CDlgKyokaKokugo();
    ~CDlgKyokaKokugo() override;
};

} // namespace tavik
