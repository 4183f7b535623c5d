/*
 * Builds a plate with an avatar and a name, and lets the avatar pulse until setPlayInfo fills the
 * place and ends the pulse.
 */
#include "Games/common/MatchPlayer.h"

#include "core/account/BuiltInAvatars.h"
#include "core/widgets/NetSprite.h"
#include "text/Utf8.h"

namespace {

// In heights of the plate, from its centre.
constexpr float HEAD_RISE = 0.6F;
constexpr float NAME_DROP = 0.1F;

constexpr float NAME_MARGIN = 6;
// Counted in bytes, not characters, so a name in a script with three bytes a character is cut
// after fewer characters.
constexpr std::size_t NAME_BYTES = 7;
constexpr float BREATH_SECONDS = 0.7F;
constexpr int FAINT_OPACITY = 130;

// A name of exactly 7 bytes stays whole, while "Alexander" with 9 becomes "Alexand...".
std::string shortened(const std::string& name)
{
    return name.size() <= NAME_BYTES ? name : std::string(utf8::firstBytes(name, NAME_BYTES)) + "...";
}

// One breath takes 1.4 seconds: 0.7 down to opacity 130 and 0.7 back to 255.
Action breathing()
{
    return act::repeatForever(act::sequence(act::fadeTo(BREATH_SECONDS, FAINT_OPACITY, act::Ease::SineInOut),
                                            act::fadeTo(BREATH_SECONDS, 255, act::Ease::SineInOut)));
}

} // namespace

MatchPlayer::MatchPlayer(float nameFontSize)
{
    setAnchor({0.5F, 0.5F});
    const Size plate = add<Sprite>("Games/Ludo/match/player_bg.png").size();

    Node& head = add<Node>().setPosition({0, HEAD_RISE * plate.height});
    head.add<Sprite>("Games/Ludo/match/head_ground.png");
    headSprite_ = &NetSprite::addClipped(head, "Games/Ludo/game/head_mask.png", avatars::DEFAULT_PICTURE, "");
    headSprite_->runAction(breathing());
    head.add<Sprite>("Common/ui/avatar_ring.png");

    nickLabel_ = &add<Label>("Matching..", nameFontSize);
    nickLabel_->setFitWidth(plate.width - 2 * NAME_MARGIN).setPosition({0, -NAME_DROP * plate.height});
}

void MatchPlayer::setPlayInfo(const std::string& name, const std::string& url, int idx)
{
    playerId_ = idx;
    headSprite_->stopAllActions();
    // The breathing may have been stopped at any opacity from 130 to 255, so full opacity has to
    // be restored by hand.
    headSprite_->setOpacity(255);
    if (!url.empty())
        headSprite_->loadNetImg(url);
    nickLabel_->setText(shortened(name));
}
