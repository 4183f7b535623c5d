/*
 * Plays a roll as two animations in a row, the tumbling and then the landing on the value, and
 * reports the value when the landing has run out.
 */
#include "Games/Ludo/board/LDDie.h"

#include "Games/Ludo/rules/LDSquare.h"
#include "core/services/SoundManager.h"
#include "scene/Skeleton.h"

namespace {

constexpr const char* TUMBLING = "n0";
constexpr const char* RESTING = "n7";
constexpr float MIX_SECONDS = 0.01F;
constexpr float ROLL_SPEED = 1.4F;

std::string landingOn(int value)
{
    return "n" + std::to_string(value);
}

} // namespace

LDDie::LDDie(std::function<void(int value)> onLanded)
    : animation_(addChild(
          Skeleton::create("Games/Ludo/ui/player/dice_10000.json", "Games/Ludo/ui/player/dice_10000.atlas")))
{
    // Without its skeleton the die is an empty node: roll and rest do nothing, and onLanded never
    // runs.
    if (!animation_)
        return;
    // Other animations complete here too; only the landings' names match, so tumbling and resting
    // report nothing.
    animation_->onComplete([onLanded = std::move(onLanded)](const std::string& name) {
        for (int value = 1; value <= ludo::SIX; ++value) {
            if (name == landingOn(value))
                onLanded(value);
        }
    });
    rest();
}

void LDDie::roll(int value)
{
    if (!animation_ || value < 1 || value > ludo::SIX)
        return;
    SoundManager::getInstance()->playEffect(SoundManager::EffectName::DICE_ROLL);
    animation_->setMix(TUMBLING, landingOn(value), MIX_SECONDS);
    animation_->setTimeScale(ROLL_SPEED);
    animation_->setAnimation(TUMBLING);
    // Queued behind the tumbling; setting it outright would cut the tumbling off.
    animation_->addAnimation(landingOn(value));
}

void LDDie::rest()
{
    if (animation_)
        animation_->setAnimation(RESTING);
}
