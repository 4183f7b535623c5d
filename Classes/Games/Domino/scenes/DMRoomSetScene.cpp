/*
 * Builds the screen that gathers what a Domino match needs: the mode, kept in model_ as its
 * buttons are tapped, and the stake, read from the bet box when Start is pressed. One helper makes
 * both panels, which hang above and below the screen's centre, with the logo on top. Start
 * replaces this scene with a matching scene that receives those choices and the number of players.
 */
#include "Games/Domino/scenes/DMRoomSetScene.h"

#include "Games/Domino/scenes/DMMatchScene.h"
#include "Games/Domino/utils/DMCardMapList.h"
#include "Games/Domino/utils/DMModelName.h"
#include "core/services/LanguageInfo.h"
#include "core/widgets/AddReduceButtonGroupBox.h"
#include "core/widgets/BGRander.h"

namespace {

constexpr float PANEL_WIDTH = 670;
constexpr Rect PANEL_CENTRE{27, 27, 34, 34};
/// From the screen's centre to each panel.
constexpr Vec2 PANEL_GAP{0, 6};
constexpr float MODE_PANEL_HEIGHT = 340;
constexpr float MODE_HEADING_Y = 255;
constexpr float BET_PANEL_HEIGHT = 230;
constexpr float BET_HEADING_Y = 161;
constexpr float HEADING_FONT_SIZE = 50;

// Measured inside the panel. The two buttons land at x 201 and 469, which is 134 to either side of
// the middle of a panel 670 wide.
constexpr Vec2 FIRST_MODE_POSITION{201, 102};
constexpr Vec2 MODE_STEP{268, 0};
constexpr float MODE_FONT_SIZE = 36;
constexpr float LOGO_GAP = 50;

/// A share of the screen's height.
constexpr float START_HEIGHT = 0.1F;
constexpr float TRANSITION_SECONDS = 1;

} // namespace

DMRoomSetScene* DMRoomSetScene::createWithNum(DMGAME_NUM num)
{
    return build<DMRoomSetScene>(&DMRoomSetScene::initWithNum, num);
}

bool DMRoomSetScene::initWithNum(DMGAME_NUM num)
{
    // Filled here, ahead of the match and the game, because the tiles of the round panel look
    // their ids up in this map.
    DMCardMapList::getInstance()->initMapData();
    num_ = num;
    addChild(BGRander::createWithFilename("Games/Ludo/match/bg.png"));

    Node& modePanel = addPanel("Select Mode", MODE_PANEL_HEIGHT, MODE_HEADING_Y);
    // Anchored at its bottom edge, while the bet panel hangs from its top edge, so the gaps of 6
    // add up to 12 between them whatever the heights.
    addModeChoice(modePanel.setAnchor({0.5F, 0}).setPosition(visibleCentre() + PANEL_GAP));
    add<Sprite>(DMMatchScene::logoFor(num))
        .setAnchor({0.5F, 0})
        .setPosition(modePanel.position() + Vec2{0, MODE_PANEL_HEIGHT + LOGO_GAP});

    Node& betPanel = addPanel("Choose Bets", BET_PANEL_HEIGHT, BET_HEADING_Y);
    betPanel.setAnchor({0.5F, 1}).setPosition(visibleCentre() - PANEL_GAP);
    // Both modes offer the stakes of the table's first row.
    betBox_ = betPanel.addChild(AddReduceButtonGroupBox::createBox(0, LDGAME_MODEL::CLASSIC));

    addStartButton();
    LanguageInfo::getInstance()->translateScreen(*this);
    // onClickStart() reads the box without a check, so the scene must not come up without one.
    return betBox_ != nullptr;
}

// Leaves the panel unplaced: the caller sets anchor and position on the returned node. headingY
// counts from the panel's bottom edge.
Node& DMRoomSetScene::addPanel(const std::string& heading, float height, float headingY)
{
    Node& panel = add<NineSlice>("Games/Ludo/match/bg_rect.png", PANEL_CENTRE).setSize({PANEL_WIDTH, height});
    panel.add<Label>(heading, HEADING_FONT_SIZE).setPosition({PANEL_WIDTH / 2, headingY});
    return panel;
}

void DMRoomSetScene::addModeChoice(Node& panel)
{
    auto& group = panel.add<RadioGroup>();
    Vec2 position = FIRST_MODE_POSITION;
    for (const DMGAME_MODEL model : {DMGAME_MODEL::DREW_GAME, DMGAME_MODEL::ALL_FIVE}) {
        const int tag = static_cast<int>(model);
        auto& button = panel.add<RadioButton>("Games/Ludo/start/select_mode_unsel.png",
                                              "Games/Ludo/start/select_mode_sel.png");
        button.setName("btn_mode_" + std::to_string(tag)).setTag(tag).setPosition(position);
        button.add<Label>(modelName(model), MODE_FONT_SIZE).setPosition(Rect::of(button.size()).centre());
        group.addButton(button);
        position = position + MODE_STEP;
    }
    group.onSelect([this](int index) { clickCallBack(index); });
}

void DMRoomSetScene::addStartButton()
{
    // The button has no picture of its own. The plate is a child at order -1, behind the title,
    // and the button takes its size from it.
    auto& start = add<Button>().withPressZoom();
    Node& plate = *start.addChild(make<Sprite>("Games/Domino/game/start_plate.png"), -1);
    start.setSize(plate.size());
    plate.setPosition(Rect::of(plate.size()).centre());
    LanguageInfo::getInstance()->setButtonTextString(start.setTitle("Start"), "Start");
    start.setTitleFontSize(HEADING_FONT_SIZE).onClick([this] { onClickStart(); });
    start.setName("btn_start").setPosition({visibleCentre().x, START_HEIGHT * visibleSize().height});
}

void DMRoomSetScene::onClickStart() const
{
    stage().replaceScene(DMMatchScene::createWithInfo(betBox_->getCurrNum(), num_, model_, 0),
                         Transition::fadeTilesToTopRight(TRANSITION_SECONDS));
}
