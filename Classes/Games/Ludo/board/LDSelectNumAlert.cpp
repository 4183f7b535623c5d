/*
 * Shows a row of numbered buttons over a piece and passes the chosen move on. `setAlertPosAndData`
 * gets the piece's moves by die value: two or more rebuild the bar with a button for each, while a
 * single one goes straight to `choose`. Both ways end in `choose`, which hides the popup and hands
 * the move to the offline controller or the server one, as settled at creation.
 */
#include "Games/Ludo/board/LDSelectNumAlert.h"

#include "Games/Ludo/offline/LDLocalGameController.h"
#include "Games/Ludo/utils/LDWSController.h"

namespace {

constexpr Rect BAR_STRETCH{20, 20, 163, 79};
constexpr float BAR_HEIGHT = 99;
constexpr float BUTTON_WIDTH = 72;
constexpr float BUTTON_GAP = 10;
constexpr float BUTTON_PITCH = BUTTON_WIDTH + BUTTON_GAP;
constexpr float TITLE_SIZE = 32;

std::string pictureOf(const std::string& part, int colour)
{
    return "Games/Ludo/game/select_num_" + part + "_" + std::to_string(colour) + ".png";
}

/// How far a bar centred on `x` must move to stay on the screen.
float shiftOntoScreen(float x, float width)
{
    // With a bar 174 wide and `x` = 50, the left end would lie at -37, so the shift is 87 - 50 =
    // 37. The return below gives a negative shift at the right edge and 0 where the bar fits.
    if (x < width / 2)
        return width / 2 - x;
    return std::min(0.0F, visibleSize().width - x - width / 2);
}

} // namespace

LDSelectNumAlert* LDSelectNumAlert::createWithColor(int colour, bool isLocal)
{
    return build<LDSelectNumAlert>(&LDSelectNumAlert::initWithColor, colour, isLocal);
}

bool LDSelectNumAlert::initWithColor(int colour, bool isLocal)
{
    if (!setFile(pictureOf("arrow", colour)))
        return false;

    isLocal_ = isLocal;
    buttonPath_ = pictureOf("bottom", colour);
    barPicture_ = &add<NineSlice>(pictureOf("bg", colour), BAR_STRETCH);
    barPicture_->setName("num_bar").setAnchor({0.5F, 0}).setZOrder(-1);
    setAnchor({0.5F, 0}).setVisible(false);
    return true;
}

void LDSelectNumAlert::setAlertPosAndData(const std::map<int, LD_MOVE_DATA>& options, Vec2 position)
{
    // With no options the popup stays hidden, and the code below only lays out an empty bar.
    setVisible(options.size() > 1).setPosition(position);
    if (options.size() == 1) {
        choose(options.begin()->second);
        return;
    }

    // A gap stands before each button and after the last: two options take 2 * 82 + 10 = 174.
    const float width = BUTTON_PITCH * static_cast<float>(options.size()) + BUTTON_GAP;
    barPicture_->setSize({width, BAR_HEIGHT});
    // Only the bar is shifted, so the arrow keeps pointing at the piece. The shift compares
    // `position.x` with the screen's width, so the parent's left edge must be that of the screen.
    barPicture_->setPosition({size().width / 2 + shiftOntoScreen(position.x, width), size().height});
    barPicture_->removeAllChildren();
    for (float x = BUTTON_GAP + BUTTON_WIDTH / 2; const auto& [die, option] : options) {
        addButton(option, x);
        x += BUTTON_PITCH;
    }
}

void LDSelectNumAlert::addButton(const LD_MOVE_DATA& option, float x)
{
    const std::string die = std::to_string(option.num);
    auto& button = barPicture_->add<Button>(buttonPath_, buttonPath_, buttonPath_).withPressZoom();
    button.setTitle(die).setTitleStyle({.fontSize = TITLE_SIZE, .bold = true, .color = themeColor("ink")});
    button.setName("num_" + die).setPosition({x, BAR_HEIGHT / 2});
    button.setTouchSize({BUTTON_PITCH, BAR_HEIGHT});
    // The move is copied into the handler, because `option` refers to the caller's map, which may
    // have changed by the time of the tap.
    button.onClick([this, option] { choose(option); });
}

void LDSelectNumAlert::choose(const LD_MOVE_DATA& option)
{
    setVisible(false);
    if (isLocal_)
        LDLocalGameController::getInstance()->chessMove(option.num, option.chessId, option.area, option.grid);
    else
        LDWSController::getInstance()->operateSelectChess(option.num, option.chessId, option.area,
                                                          option.grid);
}
