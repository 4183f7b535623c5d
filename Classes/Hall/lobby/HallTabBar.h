#pragma once

#include "core/Engine.h"

/// Runs the hall's tab bar. The chosen tab takes no further taps until another has been chosen, or
/// until `show` marks another.
class HallTabBar {
public:
    /// The tags of the buttons.
    enum class Tab { Events = 100, Games = 102, Friends = 104 };

    /// Fits `bar` to the bottom of the screen. It starts as it is laid out.
    HallTabBar(Node& bar, std::function<void(Tab)> onChosen);
    HallTabBar(const HallTabBar&) = delete;
    HallTabBar& operator=(const HallTabBar&) = delete;

    /// Marks `tab` as the chosen one, without acting on it.
    void show(Tab tab);

private:
    void choose(Button& chosen);
    void mark(const Button& chosen);

    std::vector<Button*> buttons_;
    std::function<void(Tab)> onChosen_;
};
