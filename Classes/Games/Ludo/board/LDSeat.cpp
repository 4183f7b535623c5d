/*
 * Shows one seat: its name, its die and the row of dice thrown but not yet used. playerThrowResult
 * rolls the die, its value joins the row on landing, and LD_USED_NUM takes it out again when a
 * piece sets out. initSeat must have succeeded first, since rolling and arranging use the label
 * and the die that it sets up.
 */
#include "Games/Ludo/board/LDSeat.h"

#include "Games/Ludo/board/LDBoardGeometry.h"
#include "Games/Ludo/board/LDDie.h"
#include "core/NotificationNames.h"
#include "core/widgets/NetSprite.h"

namespace {

constexpr Vec2 BOB{0, 40};
constexpr float BOB_SECONDS = 0.6F;
constexpr float THROWN_DIE_SCALE = 0.7F;
constexpr float FIRST_THROWN_DIE_X = -10;
constexpr float THROWN_DIE_PITCH = 60;

} // namespace

Node* LDSeat::initSeat(const std::string& layoutPath, int seat, std::string_view nameLabel,
                       const std::string& name)
{
    Node* layout = addChild(loadLayout(layoutPath));
    if (!layout)
        return nullptr;

    seat_ = ludo::wrapArea(seat);
    layout->setPosition({});
    setName("seat_" + std::to_string(seat_));
    setPosition(visibleCentre() + LD_SEAT_POINTS.at(static_cast<std::size_t>(seat_)));

    nameText_ = &layout->child<Label>(nameLabel);
    nameText_->setText(name).setVisible(true);
    diceAnimation_ = &layout->child("dice_node").add<LDDie>([this](int value) {
        // The value joins the row before onDieLanded runs, so a move made in answer finds its die
        // there.
        addThrowNum(value);
        onDieLanded();
    });
    return layout;
}

Node& LDSeat::showHead(Node& headBg, int colour, const std::string& faceUrl)
{
    NetSprite::addTableAvatar(headBg.child("head"), faceUrl);
    return headBg.child("head_" + std::to_string(ludo::wrapArea(colour))).setVisible(true);
}

void LDSeat::keepBobbing(Node& arrow)
{
    // The two moves cancel out, so the arrow is back in its place every 1.2 seconds and does not
    // drift.
    arrow.runAction(
        act::repeatForever(act::sequence(act::moveBy(BOB_SECONDS, BOB), act::moveBy(BOB_SECONDS, -BOB))));
}

void LDSeat::onEnter()
{
    // The message carries only the value, not whose die it was; a seat without that value in its
    // row lets it pass.
    observe(notifications::LD_USED_NUM, [this](Value& die) { reduceThrowNum(die.asInt()); });
}

void LDSeat::playerThrowResult(int value)
{
    diceAnimation_->roll(value);
}

void LDSeat::resetThrowNum()
{
    while (!thrownDice_.empty())
        removeNewestThrowNum();
    diceAnimation_->rest();
}

void LDSeat::addThrowNum(int value)
{
    auto& picture = add<Sprite>("Games/Ludo/game/shaizi_" + std::to_string(value) + ".png");
    // The tag holds the value, by which reduceThrowNum finds the picture.
    thrownDice_.push_back(&picture.setName("thrown_die").setTag(value).setScale(THROWN_DIE_SCALE));
    arrangeThrownDice();
}

void LDSeat::removeNewestThrowNum()
{
    if (thrownDice_.empty())
        return;
    // The row holds plain pointers, so a picture and its entry must go together.
    thrownDice_.back()->removeFromParent();
    thrownDice_.pop_back();
    arrangeThrownDice();
}

void LDSeat::reduceThrowNum(int value)
{
    // Takes only the first match: after 6, 6 and 3, one used 6 leaves 6 and 3.
    const auto used = std::ranges::find(thrownDice_, value, &Node::tag);
    if (used == thrownDice_.end())
        return;
    (*used)->removeFromParent();
    thrownDice_.erase(used);
    arrangeThrownDice();
}

void LDSeat::arrangeThrownDice()
{
    // The dice take the name's place, at its height and at x = -10, 50, 110 and so on; the name
    // returns when the row is empty.
    nameText_->setVisible(thrownDice_.empty());
    for (float x = FIRST_THROWN_DIE_X; Node * picture : thrownDice_) {
        picture->setPosition({x, nameText_->position().y});
        x += THROWN_DIE_PITCH;
    }
}

void LDSeat::setCanEntry(bool canEnter)
{
    // The pointer tells whether the mark is shown, so repeated calls neither add a second mark nor
    // remove one twice.
    if (canEnter && noEntryMark_) {
        std::exchange(noEntryMark_, nullptr)->removeFromParent();
    } else if (!canEnter && !noEntryMark_ && parent()) {
        // Added to the parent and not to the seat, because its place is reckoned from the screen's
        // centre.
        noEntryMark_ = &parent()->add<Sprite>("Games/Ludo/ui/no_entry.png");
        noEntryMark_->setName("no_entry_" + std::to_string(seat_));
        noEntryMark_->setPosition(visibleCentre() +
                                  ludo::boardPoint({seat_, LDSquare::FIRST_HOME_GRID}).value());
    }
}
