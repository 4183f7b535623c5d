#pragma once

#include "core/panels/PanelView.h"

/// The terms of service, from the web host. The page is the same in both languages.
class PrivacyPolicyPanel : public PanelView {
public:
    static PrivacyPolicyPanel* createPanel();

private:
    bool initPanel();
};
