/*
 * Builds the strip of game cards, fits it to the height it is given and wires each card to what it
 * opens. Ludo panels are laid over the hall, whereas Domino replaces the whole scene.
 */
#include "Hall/lobby/BattleView.h"

#include "Games/Domino/scenes/DMRoomSetScene.h"
#include "Games/Ludo/offline/LDLocalRoomPanel.h"
#include "Games/Ludo/online/LDRoomCreatePanel.h"
#include "Hall/lobby/HallWidth.h"
#include "Hall/utils/HallWSController.h"
#include "core/ZOrder.h"

namespace {

constexpr float TRANSITION_SECONDS = 0.4F;

/// A strip with more room than its cards need shares it out; one with less scrolls.
void fitToHeight(ScrollView& strip, float height)
{
    const float needed = strip.innerSize().height;
    strip.setSize({HALL_LAYOUT_WIDTH, height});
    if (height <= needed)
        return;

    // With room to spare the inner area equals the strip, and each group's y grows by the same
    // factor. If the cards need 1000 and the height is 1200, a group at 500 moves to 600.
    strip.setInnerSize(strip.size());
    for (const auto& group : strip.children())
        group->setY(group->position().y * height / needed);
}

Button& card(Node& strip, std::string_view name)
{
    return strip.descendant<Button>(name).withPressZoom();
}

// The count travels in the button's tag and is read back at the tap, so changing the tag later
// would change the room that opens.
void wirePlayerCount(Button& button, int players, std::function<void(int players)> open)
{
    button.setTag(players);
    button.onClick([&button, open = std::move(open)] { open(button.tag()); });
}

} // namespace

BattleView* BattleView::createWithHeight(float height)
{
    return build<BattleView>(&BattleView::initWithHeight, height);
}

bool BattleView::initWithHeight(float height)
{
    Node* layout = addChild(loadLayout("Hall/ui/battle/HallBattle.csb"));
    if (!layout)
        return false;

    auto& strip = layout->child<ScrollView>("battle_view");
    strip.setScrollBarEnabled(false);
    fitToHeight(strip, height);
    wireCards(strip);
    return true;
}

void BattleView::wireCards(Node& strip)
{
    const auto onlineLudo = std::bind_front(&BattleView::openOnlineLudo, this);
    wirePlayerCount(card(strip, "btn_ld_2ren"), 2, onlineLudo);
    wirePlayerCount(card(strip, "btn_ld_4ren"), 4, onlineLudo);
    card(strip, "btn_ld_local").onClick([this] { openOfflineLudo(); });

    wirePlayerCount(card(strip, "btn_dm_2ren"), 2, openDomino);
    wirePlayerCount(card(strip, "btn_dm_4ren"), 4, openDomino);

    // These give way under the finger like the others, and lead nowhere.
    card(strip, "btn_ld_private");
    card(strip, "btn_dm_private");
}

// The view must hang two levels below the node that takes the panel; HallScene puts it under
// "center" for this.
void BattleView::openOnlineLudo(int players)
{
    parent()->parent()->addChild(LDRoomCreatePanel::createWithNum(players), HALL_Z_SHEETS);
}

void BattleView::openOfflineLudo()
{
    parent()->parent()->addChild(LDLocalRoomPanel::createPanel(), HALL_Z_SHEETS);
}

void BattleView::openDomino(int players)
{
    // The hall stops receiving server messages before the scene changes. HallScene::onEnter sets
    // the receiver again when a hall comes on stage.
    HallWSController::getInstance()->setOnRecvCallback(nullptr);
    stage().replaceScene(DMRoomSetScene::createWithNum(DMGAME_NUM{players}),
                         Transition::rotateAndZoom(TRANSITION_SECONDS));
}
