/*
 * Gives each button a handler that selects it by its index and clears the others.
 */
#include "ui/RadioGroup.h"

namespace engine {

void RadioGroup::addButton(RadioButton& button)
{
    const int index = static_cast<int>(buttons_.size());
    buttons_.push_back(handleOf(button));
    // The captured index stays right because buttons are only ever appended.
    button.setSelected(index == selectedIndex_).onChange(guarded([this, index](bool) {
        select(index);
        if (const auto handler = onSelect_)
            handler(index);
    }));
}

void RadioGroup::select(int index)
{
    if (index < 0 || index >= std::ssize(buttons_))
        return;
    selectedIndex_ = index;
    // `setSelected` calls no change handler, so this loop does not re-enter `select`.
    for (const auto& button : buttons_)
        button->setSelected(button == buttons_[index]);
}

} // namespace engine
