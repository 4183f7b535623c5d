/*
 * Builds the closing screen of a finished offline game: a dimmed layer with one row per player and
 * a button to the hall. createWithResultInfo runs initWithResultInfo, which hands each player to
 * addRow and then hooks up the button; onEnter later claims the touches.
 */
#include "Games/Ludo/offline/LDResultLayer.h"

#include "Hall/lobby/HallScene.h"
#include "core/panels/ModalTouch.h"

namespace {

constexpr int DIM_OPACITY = 120;
constexpr float FONT_SIZE = 62;
constexpr float COLUMN_OFFSET = 300;

// As fractions of the screen's height.
constexpr float LIST_TOP = 0.7F;
constexpr float ROW_PITCH = 0.1F;
constexpr float BUTTON_LEVEL = 0.2F;

} // namespace

LDResultLayer* LDResultLayer::createWithResultInfo(int first, int second,
                                                   const std::vector<LD_PLAYER_INFO>& players)
{
    return build<LDResultLayer>(&LDResultLayer::initWithResultInfo, first, second, players);
}

LDResultLayer::LDResultLayer() : ColorLayer(colors::black.withAlpha(DIM_OPACITY)) {}

void LDResultLayer::onEnter()
{
    // The game is over: nothing beneath may act any more, not even on a press begun before.
    takeEveryTouch(*this);
}

bool LDResultLayer::initWithResultInfo(int first, int second, const std::vector<LD_PLAYER_INFO>& players)
{
    // From the third place on the prize is 0, so that those rows still print a number.
    for (int place = 1; const LD_PLAYER_INFO& player : players) {
        addRow(place, player.nikeName, place == 1 ? first : place == 2 ? second : 0);
        ++place;
    }

    auto* button = dynamic_cast<Button*>(addChild(loadLayout("Games/Ludo/ui/panel/LDResultButton.csb")));
    if (!button)
        return false;
    button->setPosition({visibleCentre().x, BUTTON_LEVEL * visibleSize().height});
    button->onClick([button] {
        // Disabled first, so that a second click cannot replace the scene again.
        button->setEnabled(false);
        stage().replaceScene(HallScene::create());
    });
    return true;
}

void LDResultLayer::addRow(int place, const std::string& name, int prize)
{
    // Place 1 lies at 0.7 - 0.1 = 0.6 of the height and place 4 at 0.3; a fifth row would reach
    // the button's level of 0.2.
    const float level = LIST_TOP - ROW_PITCH * static_cast<float>(place);
    Node& row = add<Node>().setPosition({visibleCentre().x, level * visibleSize().height});
    row.add<Text>(std::to_string(place), FONT_SIZE).setX(-COLUMN_OFFSET);
    row.add<Text>(name, FONT_SIZE);
    row.add<Text>(std::to_string(prize), FONT_SIZE).setX(COLUMN_OFFSET);
}
