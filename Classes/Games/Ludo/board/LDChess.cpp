/*
 * Runs one Ludo piece: its taps, its halo, its walks and its glide back to the yard. square_ takes
 * the target as soon as a move starts, while the picture follows through timed actions, so the two
 * differ until LD_CHESS_MOVE_END is posted. A walk queues its points in movePath_, and startMove
 * plays them; a walk ordered meanwhile only adds to the queue, and one end message closes the
 * chain. backHome drops both the running actions and the queue.
 */
#include "Games/Ludo/board/LDChess.h"

#include "Games/Ludo/board/LDBoardGeometry.h"
#include "Games/Ludo/board/LDMoveEndKeys.h"
#include "core/NotificationNames.h"
#include "core/services/SoundManager.h"

namespace {

constexpr float BOARD_SCALE = 0.7F;
constexpr float SELECTABLE_GROWTH = 0.2F;
constexpr float STEP_SECONDS = 0.165F;
/// How far a captured piece glides in the time of one step.
constexpr float GLIDE_PER_STEP = 100;

constexpr int HALO_OPACITY = 180;
constexpr float HALO_PEAK_SCALE = 1.6F;
constexpr float HALO_GROW_SECONDS = 0.4F;
constexpr float HALO_FADE_SECONDS = 0.2F;

void playStepSound()
{
    SoundManager::getInstance()->playEffect(SoundManager::EffectName::CHESS_MOVE);
}

} // namespace

LDChess* LDChess::createWithInfo(int viewerSeat, const LD_CHESS_INFO& info)
{
    return build<LDChess>(&LDChess::initWithInfo, viewerSeat, info);
}

std::string LDChess::pictureOf(int colour)
{
    return "Games/Ludo/game/chess_" + std::to_string(colour) + ".png";
}

bool LDChess::initWithInfo(int viewerSeat, const LD_CHESS_INFO& info)
{
    square_ = {info.chessArea, info.gridPos};
    // A colour is valid only if wrapping leaves it as it is, so 0 to 3 pass, while 4 would become
    // 0 and is refused.
    if (!square_.exists() || info.chessColor != ludo::wrapArea(info.chessColor))
        return false;
    const std::string picture = pictureOf(info.chessColor);
    if (!setPictures(picture, picture, picture))
        return false;

    chessId_ = info.chessId;
    // The quarter turns from the colour's area to the owner's seat: colour 3 at seat 1 gives 1 - 3
    // = -2, wrapped to 2, and area 3 is then drawn as area 1. It must be set before pointOf is
    // called below.
    areaOffset_ = ludo::wrapArea(ludo::wrapArea(viewerSeat) - info.chessColor);
    setScale(baseScale()).setPosition(pointOf(square_));
    setEnabled(false);
    onClick([this] { onClickChess(); });

    haloMark_ = &add<Sprite>("Games/Ludo/game/circular_0.png");
    haloMark_->setPosition(size().centre()).setScale(BOARD_SCALE).setOpacity(HALO_OPACITY).setZOrder(-1);
    return true;
}

void LDChess::onClickChess()
{
    postNotification(notifications::LD_CHOOSE_CHESS, static_cast<Node*>(this));
}

void LDChess::setChessStatus(bool selectable)
{
    // Stopped in either case, so that a second call with true does not leave two loops running on
    // the halo.
    haloMark_->stopAllActions();
    if (!selectable) {
        moveOptions_.clear();
        resetHalo();
        setEnabled(false);
        setScale(baseScale());
    } else if (!moveOptions_.empty()) {
        setEnabled(true);
        setScale(baseScale() + SELECTABLE_GROWTH);
        // The reset closes each round; without it the halo would stay invisible at its peak size
        // after the first.
        haloMark_->runAction(act::repeatForever(
            act::sequence(act::scaleTo(HALO_GROW_SECONDS, HALO_PEAK_SCALE), act::fadeTo(HALO_FADE_SECONDS, 0),
                          act::call([this] { resetHalo(); }))));
    }
}

void LDChess::resetHalo()
{
    haloMark_->setScale(baseScale()).setOpacity(HALO_OPACITY);
}

void LDChess::chessMove(int area, int grid, int /*type*/, float /*time*/, int /*linkId*/)
{
    const LDSquare target{area, grid};
    // A target that is no existing yard slot needs a walk from walkBetween; without one, the piece
    // and its square stay untouched.
    if (target.isYard() && target.exists())
        backHome(target);
    else if (const auto steps = ludo::walkBetween(square_, target))
        walk(*steps, target);
}

void LDChess::setOutFor(LDSquare target)
{
    // Keeps the square being left, which the die message and the end message both need.
    previous_ = std::exchange(square_, target);
    setScale(1);
    setEnabled(false);
}

void LDChess::walk(const std::vector<LDSquare>& steps, LDSquare target)
{
    setOutFor(target);
    for (const LDSquare step : steps)
        movePath_.push_back(pointOf(step));
    // Leaving the yard uses up a six, whatever the number of steps; any other walk uses the die
    // that equals its steps, so four steps use a 4.
    postNotification(notifications::LD_USED_NUM,
                     previous_.isYard() ? ludo::SIX : static_cast<int>(steps.size()));
    // Marks the piece as walking and tells whether it was so before. If it was, the running
    // sequence picks up the new points at its end, and a second one would pull the piece two ways.
    if (!std::exchange(isMoving_, true))
        startMove();
}

void LDChess::startMove()
{
    std::vector<Action> steps;
    // Empties the queue as it reads it, so whatever is there at the end was added during this run.
    for (const Vec2 point : std::exchange(movePath_, {})) {
        steps.push_back(act::call(playStepSound));
        steps.push_back(act::moveTo(STEP_SECONDS, point));
    }
    steps.push_back(act::call([this] {
        // Cleared before the end message goes out, so that a spread called in answer to it counts
        // this piece as resting.
        isMoving_ = !movePath_.empty();
        if (isMoving_)
            startMove();
        else
            postMoveEnd();
    }));
    runAction(act::sequence(std::move(steps)));
}

void LDChess::backHome(LDSquare slot)
{
    // A walk that went on would leave the piece on the ring.
    stopAllActions();
    // Points left here would be walked at the start of the piece's next move.
    movePath_.clear();
    isMoving_ = false;

    setOutFor(slot);
    const Vec2 point = pointOf(slot);
    // The speed is constant, so the time grows with the distance: 200 points take 200 / 100 *
    // 0.165 = 0.33 seconds.
    const float seconds = (point - position()).length() / GLIDE_PER_STEP * STEP_SECONDS;
    runAction(act::sequence(act::moveTo(seconds, point), act::call([this] { postMoveEnd(); })));
}

void LDChess::postMoveEnd() const
{
    namespace key = ld_move_end;
    postNotification(notifications::LD_CHESS_MOVE_END, Value::dictionary({{key::CHESS_ID, chessId_},
                                                                          {key::AREA, square_.area},
                                                                          {key::GRID, square_.grid},
                                                                          {key::PRE_AREA, previous_.area},
                                                                          {key::PRE_GRID, previous_.grid}}));
}

void LDChess::resetChess()
{
    setScale(baseScale());
    if (!square_.isYard())
        setPosition(pointOf(square_));
}

Vec2 LDChess::pointOf(LDSquare square) const
{
    // A square without a point leaves the piece where it is.
    return ludo::boardPoint(square, areaOffset_).value_or(position());
}

float LDChess::baseScale() const
{
    return square_.isYard() ? 1 : BOARD_SCALE;
}
