#pragma once

#include "core/panels/PanelView.h"

#include <array>

/// English or Arabic. A confirmed choice holds for whatever is built afterwards; the panel stays open.
class ChooseLanguagePanel : public PanelView {
public:
    static ChooseLanguagePanel* createPanel();

    /// Shows the cell of that language, by its stored number, as the chosen one.
    void setSelectBottom(int index);

private:
    bool initPanel();
    void onClickBack() { removeFromParent(); }
    void onClickConfirm();
    void onClickCellCallBack(const Button& cell);

    std::array<Button*, 2> cells_{};
    int selectedIndex_ = 0;
};
