#pragma once

#include "core/panels/PanelView.h"

/// The packaged questions and answers, with a button that swaps them for the feedback panel.
class FaqPanel : public PanelView {
public:
    static FaqPanel* createPanel();

private:
    bool initPanel();
    void swapForFeedback();
};
