#include "Games/Domino/table/DMGameLayer.h"

#include "Games/Domino/table/DMChatView.h"
#include "Games/Domino/table/DMCrossDesk.h"
#include "Games/Domino/table/DMLineDesk.h"
#include "Games/Domino/table/DMTableLayout.h"
#include "Games/Domino/table/DMTopView.h"
#include "core/NotificationNames.h"
#include "core/panels/GameRulePanel.h"
#include "core/services/AgoraVoiceController.h"
#include "core/services/SoundManager.h"
#include "core/widgets/BGRander.h"

#include <utility>

namespace {

/// From the screen's centre, like the own seat and hand, so that it covers no tile on a tall screen.
constexpr Vec2 CHAT_OFFSET{-95, -447};

} // namespace

DMGameLayer* DMGameLayer::createWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num)
{
    return build<DMGameLayer>(&DMGameLayer::initWithModelAndNum, model, num);
}

bool DMGameLayer::initWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num)
{
    model_ = model;
    setSize(visibleSize());
    addChild(BGRander::createWithFilename("Games/Domino/game/dominobg.png"));
    addHands(num);
    if (model == DMGAME_MODEL::ALL_FIVE)
        desk_ = addChild(make<DMCrossDesk>(num), DM_Z_DESK);
    else
        desk_ = addChild(make<DMLineDesk>(), DM_Z_DESK);
    ownTurn_.emplace(*handsBySeat_.at(DM_OWN_SEAT), *desk_);
    const Vec2 chatPlace = visibleCentre() + CHAT_OFFSET + notchShift(DM_OWN_SEAT);
    chatView_ = addChild(DMChatView::createViewWithPos(chatPlace), DM_Z_PANELS);
    topView_ = addChild(DMTopView::createWithModelAndNum(model, num), DM_Z_TOP_BAR);
    return chatView_ && topView_;
}

void DMGameLayer::addHands(DMGAME_NUM num)
{
    Node& handAreaNode = addChild(make<Node>(), DM_Z_HANDS)->setPosition(visibleCentre());
    for (int seat = DM_OWN_SEAT; seat < DM_SEAT_COUNT; ++seat)
        if (num == DMGAME_NUM::FOUR || seat == DM_OWN_SEAT || seat == DM_TOP_SEAT)
            handsBySeat_[seat] = &handAreaNode.add<DMHand>(seat);
}

void DMGameLayer::onEnter()
{
    observe(notifications::DM_CARD_CHOOSE,
            [this](Value& tap) { ownTurn_->onChooseDmCard(tap["cardId"].asInt()); });
    observe(notifications::DM_CARD_AUTO, [this](Value& tap) {
        ownTurn_->onChooseDmCardAuto(tap["cardId"].asInt(), tap["desksort"].asInt());
    });
    observe(notifications::GAME_RULE, [this](Value&) {
        addChild(GameRulePanel::createPanel(DOMINO_GAME_ID, static_cast<int>(model_)), DM_Z_PANELS);
    });
}

void DMGameLayer::onExit()
{
    AgoraVoiceController::getInstance()->leaveChannel();
}

void DMGameLayer::addPlayer(DMPlayerInfo* player)
{
    if (!handsBySeat_.contains(player->getSitNum()))
        return;
    if (DMPlayerOnline* seat = addChild(DMPlayerOnline::createWithPlayerInfo(player), DM_Z_SEATS))
        seatMap_.try_emplace(player->getId(), seat);
}

DMPlayerOnline* DMGameLayer::seatOf(int playerId) const
{
    const auto found = seatMap_.find(playerId);
    return found == seatMap_.end() ? nullptr : found->second;
}

DMHand* DMGameLayer::handOf(int playerId) const
{
    const DMPlayerOnline* seat = seatOf(playerId);
    return seat ? handsBySeat_.at(seat->getSitNum()) : nullptr;
}

bool DMGameLayer::isOwnPlayer(int playerId) const
{
    const DMPlayerOnline* seat = seatOf(playerId);
    return seat && seat->getPlayerInfo()->getIsMy();
}

void DMGameLayer::initDmCard(DMPlayerInfo* player)
{
    if (isOwnPlayer(player->getId()))
        ownTurn_->clearChoice();
    if (DMHand* hand = handOf(player->getId()))
        hand->deal(player->getId(), player->getDmCardVec());
}

void DMGameLayer::autoDominoCard(int playerId, DM_CARD_INFO tile)
{
    const DMPlayerOnline* seat = seatOf(playerId);
    if (!seat)
        return;

    SoundManager::getInstance()->playEffect(SoundManager::EffectName::PLAY_CARD);
    if (isOwnPlayer(playerId))
        ownTurn_->clearChoice();

    std::vector<DM_CARD_INFO> held = seat->getPlayerInfo()->getDmCardVec();
    if (const auto played = std::ranges::find(held, tile.id, &DM_CARD_INFO::id); played != held.end())
        held.erase(played);
    seat->getPlayerInfo()->setDmCardVec(std::move(held));
    desk_->lay(tile, handOf(playerId)->release(tile.id));
}

void DMGameLayer::insertPlayerAutoFillDomino(int playerId, const std::vector<DM_CARD_INFO>& tiles)
{
    const DMPlayerOnline* seat = seatOf(playerId);
    if (!seat)
        return;

    std::vector<DM_CARD_INFO> held = seat->getPlayerInfo()->getDmCardVec();
    held.insert(held.end(), tiles.begin(), tiles.end());
    seat->getPlayerInfo()->setDmCardVec(std::move(held));
    handOf(playerId)->drawTiles(playerId, tiles);
}

void DMGameLayer::createPassNode(int playerId)
{
    if (DMPlayerOnline* seat = seatOf(playerId)) {
        SoundManager::getInstance()->playEffect(SoundManager::EffectName::PASS);
        seat->showPass();
    }
}

void DMGameLayer::resetRound()
{
    ownTurn_->withdrawOffer();
    desk_->clear();
    for (const auto& [seat, hand] : handsBySeat_)
        hand->clear();
}

void DMGameLayer::playerStart(int playerId)
{
    if (DMPlayerOnline* seat = seatOf(playerId))
        seat->playerBegin();
    if (isOwnPlayer(playerId))
        ownTurn_->clearChoice();
}

void DMGameLayer::playerEnd(int playerId)
{
    if (DMPlayerOnline* seat = seatOf(playerId))
        seat->playerEnd();
    if (isOwnPlayer(playerId))
        ownTurn_->clearChoice();
}

void DMGameLayer::setPlayerCardFirst(int playerId)
{
    if (isOwnPlayer(playerId))
        ownTurn_->offerHighestDouble();
}

void DMGameLayer::setPlayerCardNext(int playerId)
{
    if (isOwnPlayer(playerId))
        ownTurn_->offerAnyLead();
}

void DMGameLayer::showPlayerCardHight(int playerId)
{
    if (isOwnPlayer(playerId))
        ownTurn_->offerFitting();
}

void DMGameLayer::showAllFivePlayerCardHight(int playerId)
{
    if (desk_->openEnds().empty())
        setPlayerCardNext(playerId);
    else
        showPlayerCardHight(playerId);
}

void DMGameLayer::showPlayerAllCardGray(int playerId)
{
    if (isOwnPlayer(playerId))
        ownTurn_->withdrawOffer();
}

void DMGameLayer::refreshStockNum(int count)
{
    topView_->setStockNum(count);
}

void DMGameLayer::setPlayerScore(const std::vector<DM_ROUND_INFO>& rows)
{
    for (const DM_ROUND_INFO& row : rows)
        if (DMPlayerOnline* seat = seatOf(row.playerId))
            seat->setPlayerScore(row.playerId, row.total);
}

void DMGameLayer::initVoice(const std::string& token, const std::string& channel)
{
    if (!std::exchange(pollsVoice_, true))
        everyFrame([](float) { AgoraVoiceController::getInstance()->poll(); });
    AgoraVoiceController::getInstance()->joinChannel(token, channel);
}

void DMGameLayer::onRecvChatMsg(int playerId, bool isEmoji, const std::string& text)
{
    DMPlayerOnline* seat = seatOf(playerId);
    if (!seat)
        return;
    seat->showChatMsg(isEmoji, text);
    const DMPlayerInfo& sender = *seat->getPlayerInfo();
    chatView_->addChatToList(sender.getFaceUrl(), sender.getNickname(), isEmoji, text);
}
