/*
 * Drives the nodes of one sign-in card that already exists in a layout. It keeps references only,
 * so the node given to the constructor must outlive it.
 */
#include "Hall/events/SignInCard.h"

namespace {

constexpr float STENCIL_SCALE = 0.9F;
constexpr float STENCIL_THRESHOLD = 0.5F;
constexpr float GLOW_DEGREES_PER_SECOND = 60;

void addGlowRing(Node& holder)
{
    Node& window = holder.add<ClippingNode>("Hall/ui/event/bg_kuang.png", STENCIL_THRESHOLD);
    window.setScale(STENCIL_SCALE);
    // The ring undoes the scale it inherits from the window: 0.9 times 1/0.9 is 1. Only the
    // stencil is shrunk, and the ring keeps its own size.
    Node& ring = window.add<Sprite>("Hall/ui/bg_guangquan.png").setScale(1 / STENCIL_SCALE);
    ring.runAction(act::repeatForever(act::rotateBy(1, GLOW_DEGREES_PER_SECOND)));
}

} // namespace

SignInCard::SignInCard(Node& card) : card_(card), button_(card.child<Button>("signBtn"))
{
    card_.setVisible(false);
    button_.setEnabled(false);
}

void SignInCard::setAmount(int amount)
{
    button_.child<Text>("goldTxt").setText(std::to_string(amount));
}

void SignInCard::setLook(SignInLook look)
{
    const bool isToday = look == SignInLook::Today;
    button_.setEnabled(isToday);
    card_.child("maskBg").setVisible(look == SignInLook::Signed);
    for (const char* name : {"bg_title_green", "bg_green"})
        button_.child(name).setVisible(!isToday);
    for (const char* name : {"bg_title_yellow", "bg_yellow"})
        button_.child(name).setVisible(isToday);

    Node& glow = button_.child("guang_node").setVisible(isToday);
    // Clearing first keeps a repeated call for today from stacking a second ring, and takes the
    // ring off a card that is no longer today's.
    glow.removeAllChildren();
    if (isToday)
        addGlowRing(glow);
}
