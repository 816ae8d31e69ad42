// The mathematics panel: the main topics follow the grade ("その他" in the
// first year only), six sub-topic radios.
#pragma once

#include "DlgKyokaPanel.h"

namespace tavik {

class CDlgKyokaSugaku : public CDlgKyokaPanel
{
    Q_OBJECT

public:
    CDlgKyokaSugaku();
    ~CDlgKyokaSugaku() override;

protected:
    bool TopicsFollowGrade() const override { return true; }
};

} // namespace tavik
