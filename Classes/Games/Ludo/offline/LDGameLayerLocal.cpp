/*
 * Sets up the table for players who share one device and links it to the offline controller. The
 * controller hears of the die picked in the selector, of a piece's arrival and of a wish to save;
 * the scene calls the inherited methods and `gameResult` in return. Leaving and saving arrive as
 * notifications, so the top bar and the leave dialog need no pointer to this layer.
 */
#include "Games/Ludo/offline/LDGameLayerLocal.h"

#include "Games/Ludo/board/LDTopView.h"
#include "Games/Ludo/offline/LDLeaveLocalPanel.h"
#include "Games/Ludo/offline/LDLocalGameController.h"
#include "Games/Ludo/offline/LDPlayerLocal.h"
#include "Games/Ludo/offline/LDResultLayer.h"
#include "core/NotificationNames.h"
#include "core/panels/PanelView.h"
#include "core/utils/TimeUtils.h"

namespace {

/// The selector's first button, from the lower left of the safe area.
constexpr Vec2 SELECTOR_START{40, 100};
constexpr float SELECTOR_PITCH = 80;
constexpr float SELECTOR_FONT_SIZE = 30;
constexpr float SELECTOR_TEXT_DROP = 10;
/// A button's touch area: as wide as the pitch, so that neighbours do not overlap, and a fingertip
/// high, reaching down over the number beneath it and staying clear of the seat above.
constexpr Size TOUCH_AREA{SELECTOR_PITCH, 88};
constexpr Vec2 TOUCH_SHIFT{0, -16};

} // namespace

LDGameLayerLocal* LDGameLayerLocal::createWithPlayerInfosAndModel(const LDLocalPlayers& players,
                                                                  LDGAME_MODEL model)
{
    return build<LDGameLayerLocal>(&LDGameLayerLocal::initWithPlayerInfosAndModel, players, model);
}

bool LDGameLayerLocal::initWithPlayerInfosAndModel(const LDLocalPlayers& players, LDGAME_MODEL model)
{
    initTable(model, LDTopView::createLoacl(), 0);
    for (const auto& [idx, player] : players) {
        addSeat(idx, LDPlayerLocal::createWithInfo(player), player.isFighted);
        // Everyone plays on this device, so the pieces are `Shared`. That also makes the popup
        // send its choices to the offline controller. Seats are filed under the player's id, but
        // pieces go in by `sitNum`.
        initChesses(player.sitNum, player.chesses, LDBoard::Owner::Shared);
    }
    addDieSelector();
    return true;
}

void LDGameLayerLocal::addDieSelector()
{
    auto& group = *addChild(make<RadioGroup>(), TABLE_Z_SHEETS);
    // The buttons join the group in the order of their values, starting with 0 for a random die,
    // so the number that `onSelect` hands over is the value itself. Another order would force the
    // wrong die.
    for (int die = 0; die <= ludo::SIX; ++die) {
        auto& button = add<RadioButton>("Hall/ui/login/select_bg.png", "Hall/ui/login/selected.png");
        button.setName("force_" + std::to_string(die)).setZOrder(TABLE_Z_SHEETS);
        // The button for 3 stands at x = 40 + 3 * 80 = 280. The safe area's lower edge is added to
        // the height, which keeps the row clear of the screen's bottom margin.
        button.setPosition(SELECTOR_START + Vec2{SELECTOR_PITCH * static_cast<float>(die), safeArea().y});
        button.setTouchSize(TOUCH_AREA, TOUCH_SHIFT);
        group.addButton(button);

        auto& text = button.add<Text>(die == 0 ? "随机" : std::to_string(die), SELECTOR_FONT_SIZE);
        // Anchored at its top and placed at a negative height, the text hangs 10 below the button.
        text.setAnchor({0.5F, 1}).setPosition({button.size().width / 2, -SELECTOR_TEXT_DROP});
    }
    group.onSelect([](int die) { LDLocalGameController::getInstance()->setTestNum(die); });
}

void LDGameLayerLocal::onEnter()
{
    LDTableLayer::onEnter();
    observe(notifications::LD_QUIT, [this](Value&) { onClickExit(); });
    observe(notifications::LD_SAVE, [](Value& title) { saveRecord(title.asString()); });
}

void LDGameLayerLocal::onWalkEnded(LDSquare square)
{
    // Tells the controller that the piece has arrived; by now the table has spread the pieces on
    // both squares.
    LDLocalGameController::getInstance()->chessMoveEnd(square.area, square.grid);
}

void LDGameLayerLocal::gameResult(int first, int second, const std::vector<LD_PLAYER_INFO>& players)
{
    // A sheet that is open, such as the leave dialog, has nothing left to do.
    std::vector<Node*> sheets;
    // The panels are collected first and removed afterwards, because removing a child changes the
    // list that this loop walks through.
    for (const Handle<>& child : children()) {
        if (dynamic_cast<PanelView*>(child.get()))
            sheets.push_back(child.get());
    }
    for (Node* sheet : sheets)
        sheet->removeFromParent();
    closeTopBarPopUps();
    addChild(LDResultLayer::createWithResultInfo(first, second, players), TABLE_Z_RESULT);
}

void LDGameLayerLocal::onClickExit()
{
    addChild(LDLeaveLocalPanel::createPanel(), TABLE_Z_TOP_BAR);
}

void LDGameLayerLocal::saveRecord(const std::string& title)
{
    // An empty title is replaced by the present time. Failure is reported by a notification, since
    // the dialog that asked for the save has no return value to read; success is silent.
    if (!LDLocalGameController::getInstance()->saveRecord(title.empty() ? getTimeString() : title))
        postNotification(notifications::LD_SAVE_FAILED);
}
