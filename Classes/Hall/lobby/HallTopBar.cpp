/*
 * Fits the top bar to the screen, wires its buttons to the handlers and shows the player's figures
 * from the login record. It does not watch that record, so whoever changes it must call
 * showAmounts or showPicture afterwards.
 */
#include "Hall/lobby/HallTopBar.h"

#include "Hall/lobby/HallWidth.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/widgets/NetSprite.h"

namespace {

/// Below the notch; the bar reaches up behind it.
constexpr float BAR_HEIGHT = 120;

/// Whole thousands from 1000 on: 1999 is "1K".
std::string amountText(std::int64_t amount)
{
    // Division drops the remainder and there is no larger unit: 1500000 reads "1500K".
    constexpr int THOUSAND = 1000;
    return amount < THOUSAND ? std::to_string(amount) : std::to_string(amount / THOUSAND) + "K";
}

// On a screen 1334 high whose safe area ends at 1290, the lower edge is 1170 and the bar is 164
// high, 44 of it behind the notch. The items' x is scaled from where they stand, so this must run
// once per bar.
void fitToScreen(Node& bar)
{
    const Size screen = visibleSize();
    const float lowerEdge = safeArea().top() - BAR_HEIGHT;
    bar.setSize({screen.width, screen.height - lowerEdge}).setPosition({screen.width / 2, lowerEdge});
    for (const char* name : {"coin", "diamond", "btn_shop", "btn_setting"})
        spreadAcrossScreen(bar.child(name));
}

NetSprite& addPicture(Node& head)
{
    return NetSprite::addClipped(head.child("head_node"), "Hall/ui/main/head_bg.png", "Common/head/0.png",
                                 PlayerLoginInfo::getInstance()->getFaceUrl());
}

} // namespace

// The picture is already loaded from the record by addPicture, so only the amounts are filled in
// here.
HallTopBar::HallTopBar(Node& bar, const Handlers& handlers)
    : picture_(addPicture(bar.child("head"))), coins_(bar.child("coin").child<Text>("lbl_num")),
      diamonds_(bar.child("diamond").child<Text>("lbl_num"))
{
    fitToScreen(bar);
    showAmounts();

    bar.child("head").child<Widget>("head_bg").onClick(handlers.profile);
    bar.child("coin").child<Button>("btn_add").onClick(handlers.coinShop);
    bar.child("diamond").child<Button>("btn_add").onClick(handlers.diamondShop);
    bar.child<Button>("btn_shop").withPressZoom().onClick(handlers.coinShop);
    bar.child<Button>("btn_setting").withPressZoom().onClick(handlers.settings);
}

void HallTopBar::showAmounts()
{
    const PlayerLoginInfo& player = *PlayerLoginInfo::getInstance();
    coins_.setText(amountText(player.getMoney()));
    diamonds_.setText(amountText(player.getDiamond()));
}

void HallTopBar::showPicture()
{
    picture_.loadNetImg(PlayerLoginInfo::getInstance()->getFaceUrl());
}
