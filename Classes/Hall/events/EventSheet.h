#pragma once

#include "core/panels/PanelView.h"

/// What the event centre and the chest's three sheets share: a "panel" with a "closeBtn".
class EventSheet : public PanelView {
protected:
    Node& sheet() const { return panelChild("panel"); }

    /// In Arabic, mirrors the sheet. What is tagged on it, and on its children named in `holders`,
    /// is flipped back and translated.
    void mirrorSheet(std::initializer_list<const char*> holders) const;
};
