// The science panel: a main-topic list per grade, three sub-topic radios.
#pragma once

#include "DlgKyokaPanel.h"

namespace tavik {

class CDlgKyokaRika : public CDlgKyokaPanel
{
    Q_OBJECT

public:
    CDlgKyokaRika();
    ~CDlgKyokaRika() override;

protected:
    bool TopicsFollowGrade() const override { return true; }
};

} // namespace tavik
