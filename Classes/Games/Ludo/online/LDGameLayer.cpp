/*
 * Builds the online table and forwards server events to the seat they concern. The own colour
 * fixes how the board is turned, then each player gets a seat and pieces, and chat and voice come
 * last. Later calls for one player find the seat by id and do nothing if there is none.
 */
#include "Games/Ludo/online/LDGameLayer.h"

#include "Games/Ludo/board/LDTopView.h"
#include "Games/Ludo/online/LDChatView.h"
#include "Games/Ludo/online/LDPlayerOnline.h"
#include "Games/common/RoomVoice.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/panels/GameResultPanel.h"

namespace {

constexpr float CHAT_WIDTH = 750;

} // namespace

LDGameLayer* LDGameLayer::createWithPlayerInfos(const std::map<int, LD_PLAYER_INFO>& players)
{
    return build<LDGameLayer>(&LDGameLayer::initWithPlayerInfos, players);
}

bool LDGameLayer::initWithPlayerInfos(const std::map<int, LD_PLAYER_INFO>& players)
{
    const PlayerLoginInfo& login = *PlayerLoginInfo::getInstance();
    const auto own = players.find(login.getIdx());
    // The room type kept with the login decides the table's model, so it has to be set before this
    // layer is created.
    initTable(LDGAME_MODEL{login.getRoomType()}, LDTopView::create(),
              own == players.end() ? 0 : own->second.color);

    for (const auto& [idx, player] : players) {
        addSeat(idx, LDPlayerOnline::createWithInfo(player), player.isFighted);
        initChesses(player.sitNum, player.chesses,
                    idx == login.getIdx() ? LDBoard::Owner::Own : LDBoard::Owner::Remote);
    }

    // On a screen 1080 wide, x is (1080 - 750) / 2 = 165, which leaves equal margins on both
    // sides.
    chatView_ =
        addChild(LDChatView::createViewWithPos({(visibleSize().width - CHAT_WIDTH) / 2, safeArea().y}),
                 TABLE_Z_SHEETS);
    voice_ = &add<RoomVoice>();
    return chatView_ != nullptr;
}

LDPlayerOnline* LDGameLayer::onlineSeatOf(int idx) const
{
    // The static cast holds because initWithPlayerInfos seats only LDPlayerOnline objects; a null
    // from seatOf stays null.
    return static_cast<LDPlayerOnline*>(seatOf(idx));
}

void LDGameLayer::rethrowStart(int idx, int cost)
{
    if (LDPlayerOnline* seat = onlineSeatOf(idx))
        seat->playerRethrowBegin(cost);
}

void LDGameLayer::rethrowEnd(int idx)
{
    if (LDPlayerOnline* seat = onlineSeatOf(idx))
        seat->playerRethrowEnd();
}

void LDGameLayer::rethrowResult(int idx)
{
    if (LDPlayerOnline* seat = onlineSeatOf(idx))
        seat->playerRethrowResult();
}

void LDGameLayer::playerInSystemTrust(bool inTrust, int idx)
{
    if (LDPlayerOnline* seat = onlineSeatOf(idx))
        seat->setIsRobot(inTrust);
}

void LDGameLayer::gameResult(int bet, int winMoney1, int winMoney2, std::vector<LD_PLAYER_INFO> players)
{
    // exchange returns the old flag: false for the first result, true for later ones. The flag is
    // set before the panel is built, so a panel that fails is not tried again.
    if (std::exchange(hasResult_, true))
        return;
    closeTopBarPopUps();
    auto* panel =
        GameResultPanel::createWithResultInfo(LUDO_GAME_ID, bet, seatCount(), static_cast<int>(model()));
    if (addChild(panel, TABLE_Z_RESULT))
        panel->setLudoRoundItem(winMoney1, winMoney2, std::move(players));
}

void LDGameLayer::onRecvChetMsg(int idx, bool isEmoji, const std::string& text)
{
    LDPlayerOnline* seat = onlineSeatOf(idx);
    if (!seat)
        return;
    seat->showChatMsg(isEmoji, text);
    const LD_PLAYER_INFO sender = seat->getPlayerInfo();
    // chatView_ needs no check, since the layer's setup fails without it.
    chatView_->addChatToList(sender.color, sender.faceUrl, sender.nikeName, isEmoji, text);
}

void LDGameLayer::initVoice(const std::string& token, const std::string& channel)
{
    voice_->join(token, channel);
}
