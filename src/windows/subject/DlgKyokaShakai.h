// The social-studies panel: a field (分野) chosen with three radios takes the
// place of the grade. The field decides the main topics and their
// sub-topics; the grade does not matter. A field click refreshes the page
// twice: first with the list emptied, then with the field's list.
#pragma once

#include "DlgKyokaPanel.h"

namespace tavik {

class CDlgKyokaShakai : public CDlgKyokaPanel
{
    Q_OBJECT

public:
    static constexpr int kFirstField = 1007; // "地理", "歴史", "公民"
    static constexpr int kFieldLabel = 1037;

    CDlgKyokaShakai();
    ~CDlgKyokaShakai() override;

    // No field, an empty main-topic list and no sub-topics; sends nothing.
    // The page calls it on a grade change.
    void ClearField();

    // Position of the checked field radio, -1 for none.
    int m_nField = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange &dx) override;
    void OnCommand(int id, int code) override;

    void InitTopics() override;
    int GradeOrField() const override { return m_nField; }
    void OnPromptChosen() override;
    std::vector<QRect> Frames() const override;
    bool IsLabel(int id) const override;
    bool IsHoverRadio(int id) const override;

private:
    void OnBnClickedField();
    bool IsFieldRadio(int id) const;
};

} // namespace tavik
