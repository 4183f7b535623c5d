#include "Hall/lobby/HallTabBar.h"

#include "Hall/lobby/HallWidth.h"

namespace {

constexpr float BAR_HEIGHT = 58;
/// The ground's top edge above the bar's foot.
constexpr float GROUND_TOP = 148;

} // namespace

HallTabBar::HallTabBar(Node& bar, std::function<void(Tab)> onChosen) : onChosen_(std::move(onChosen))
{
    bar.setSize({visibleSize().width, BAR_HEIGHT}).setPosition({visibleCentre().x, safeArea().y});
    // It ends at the screen's edges: a transition that narrows the hall would show any more.
    bar.child("ground").setSize({visibleSize().width, GROUND_TOP + safeArea().y});
    for (const Tab tab : {Tab::Events, Tab::Games, Tab::Friends}) {
        if (auto* button = dynamic_cast<Button*>(bar.findChildByTag(static_cast<int>(tab)))) {
            spreadAcrossScreen(*button);
            button->onClick([this, button] { choose(*button); });
            buttons_.push_back(button);
        }
    }
}

void HallTabBar::choose(Button& chosen)
{
    mark(chosen);
    onChosen_(static_cast<Tab>(chosen.tag()));
}

void HallTabBar::show(Tab tab)
{
    for (const Button* button : buttons_) {
        if (button->tag() == static_cast<int>(tab))
            mark(*button);
    }
}

void HallTabBar::mark(const Button& chosen)
{
    for (Button* button : buttons_) {
        button->setEnabled(button != &chosen);
        button->child("effect").setVisible(button == &chosen);
    }
}
