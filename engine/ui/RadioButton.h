#pragma once

#include "ui/CheckBox.h"

namespace engine {

/// A check box that a tap selects but never clears; its `RadioGroup` does that.
class RadioButton : public CheckBox {
public:
    using CheckBox::CheckBox;

protected:
    void onTap(Vec2 world) override
    {
        if (!isSelected())
            CheckBox::onTap(world);
    }
};

} // namespace engine
