#pragma once

#include "ui/RadioButton.h"

namespace engine {

/// Keeps exactly one of its buttons selected. It draws nothing and is not their parent; add it to
/// the tree beside them, so that it lives as long as they do.
class RadioGroup : public Node {
public:
    /// The first to join is selected. The group takes over the button's change handler.
    void addButton(RadioButton& button);

    /// Buttons count from 0 in the order in which they joined.
    /// Does not call the selection handler. An index that no button has is passed over.
    void select(int index);
    /// Called when a tap has selected another button.
    void onSelect(std::function<void(int index)> handler) { onSelect_ = std::move(handler); }

private:
    std::vector<Handle<RadioButton>> buttons_;
    int selectedIndex_ = 0;
    std::function<void(int)> onSelect_;
};

} // namespace engine
