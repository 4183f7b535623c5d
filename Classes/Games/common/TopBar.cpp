/*
 * Fits a top bar to the screen and wires its sound switch.
 */
#include "Games/common/TopBar.h"

#include "core/services/LanguageInfo.h"
#include "core/services/SoundManager.h"

namespace {

/// Inside the safe area.
constexpr float BAR_HEIGHT = 97;
constexpr float LAYOUT_WIDTH = 750;

} // namespace

void fitTopBar(Node& bar)
{
    // With a screen 850 high and a safe area ending at 800, the lower edge is at 703 and the bar
    // is 147 high.
    const float bottom = safeArea().top() - BAR_HEIGHT;
    bar.setSize({visibleSize().width, visibleSize().height - bottom})
        .setPosition({visibleCentre().x, bottom});
}

Node& spreadOverWidth(Node& node)
{
    // On a screen 900 wide, x = 75 becomes 90. A second call would scale it again.
    return node.setX(node.position().x * visibleSize().width / LAYOUT_WIDTH);
}

void wireEffectSwitch(Button& button, const std::string& onTitle, const std::string& offTitle)
{
    // The titles are copied, because the click handler outlives this call.
    const auto showState = [&button, onTitle, offTitle] {
        const bool isOn = SoundManager::getInstance()->getEffectStatus();
        button.child("icon_on").setVisible(isOn);
        button.child("icon_off").setVisible(!isOn);
        LanguageInfo::getInstance()->setTitleString(
            button.child<Label>("title").setText(isOn ? onTitle : offTitle));
    };
    showState();
    button.onClick([showState] {
        SoundManager& sound = *SoundManager::getInstance();
        sound.setEffectSwitch(!sound.getEffectStatus());
        showState();
    });
}
