/*
 * Puts the table together and turns the game scene's calls into changes of seats, hands and desk.
 * Calls name a player by id; seatMap_ leads to the seat, and the seat's number to the hand. Calls
 * for an id without a seat do nothing. Choosing and offering tiles is left to ownTurn_, which is
 * reached only when the id is the own player's, or by taps on tiles and markers. Players must be
 * added before tiles are dealt to them.
 */
#include "Games/Domino/table/DMGameLayer.h"

#include "Games/Domino/table/DMChatView.h"
#include "Games/Domino/table/DMCrossDesk.h"
#include "Games/Domino/table/DMLineDesk.h"
#include "Games/Domino/table/DMTableLayout.h"
#include "Games/Domino/table/DMTopView.h"
#include "Games/common/RoomVoice.h"
#include "core/NotificationNames.h"
#include "core/ZOrder.h"
#include "core/panels/GameRulePanel.h"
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
        deskNode_ = addChild(make<DMCrossDesk>(num), TABLE_Z_DESK);
    else
        deskNode_ = addChild(make<DMLineDesk>(), TABLE_Z_DESK);
    // Needs the own hand and the desk, so both are made first. addHands() makes the own hand for
    // any number of players.
    ownTurn_.emplace(*handAreas_.at(DM_OWN_SEAT), *deskNode_);
    const Vec2 chatPlace = visibleCentre() + CHAT_OFFSET + notchShift(DM_OWN_SEAT);
    chatView_ = addChild(DMChatView::createViewWithPos(chatPlace), TABLE_Z_SHEETS);
    topView_ = addChild(DMTopView::createWithModelAndNum(model, num), TABLE_Z_TOP_BAR);
    voice_ = &add<RoomVoice>();
    // Later calls use both views without a check, so the layer is given up if either is missing.
    return chatView_ && topView_;
}

void DMGameLayer::addHands(DMGAME_NUM num)
{
    Node& handAreaNode = addChild(make<Node>(), TABLE_Z_HANDS)->setPosition(visibleCentre());
    // With two players, only the own seat and the top one get a hand.
    for (int seat = DM_OWN_SEAT; seat < DM_SEAT_COUNT; ++seat)
        if (num == DMGAME_NUM::FOUR || seat == DM_OWN_SEAT || seat == DM_TOP_SEAT)
            handAreas_[seat] = &handAreaNode.add<DMHand>(seat);
}

void DMGameLayer::onEnter()
{
    observe(notifications::DM_CARD_CHOOSE,
            [this](Value& tap) { ownTurn_->onChooseDmCard(tap["cardId"].asInt()); });
    // The keys must be spelled as DMCardAuto posts them, with "desksort" in small letters.
    observe(notifications::DM_CARD_AUTO, [this](Value& tap) {
        ownTurn_->onChooseDmCardAuto(tap["cardId"].asInt(), tap["desksort"].asInt());
    });
    observe(notifications::GAME_RULE, [this](Value&) {
        addChild(GameRulePanel::createPanel(DOMINO_GAME_ID, static_cast<int>(model_)), TABLE_Z_SHEETS);
    });
}

void DMGameLayer::addPlayer(DMPlayerInfo* player)
{
    // Keeps the rule that handOf() relies on: a seated player's place has a hand, so its at()
    // finds one.
    if (!handAreas_.contains(player->getSitNum()))
        return;
    if (DMPlayerOnline* seat = addChild(DMPlayerOnline::createWithPlayerInfo(player), TABLE_Z_SEATS))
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
    return seat ? handAreas_.at(seat->getSitNum()) : nullptr;
}

// An unknown id counts as not own, which lets the offer methods below take an id without checking
// it.
bool DMGameLayer::isOwnPlayer(int playerId) const
{
    const DMPlayerOnline* seat = seatOf(playerId);
    return seat && seat->getPlayerInfo()->getIsMy();
}

void DMGameLayer::initDmCard(DMPlayerInfo* player)
{
    // The choice is dropped before the deal replaces the hand it was made from.
    if (isOwnPlayer(player->getId()))
        ownTurn_->clearChoice();
    if (DMHand* hand = handOf(player->getId()))
        hand->deal(player->getId(), player->getDmCardVec());
}

// Moves a played tile from its holder to the desk: first out of the player's record, then out of
// the hand, whose release() gives the point from which the desk lays it.
void DMGameLayer::autoDominoCard(int playerId, DM_CARD_INFO tile)
{
    const DMPlayerOnline* seat = seatOf(playerId);
    if (!seat)
        return;

    SoundManager::getInstance()->playEffect(SoundManager::EffectName::PLAY_CARD);
    if (isOwnPlayer(playerId))
        ownTurn_->clearChoice();

    std::vector<DM_CARD_INFO> held = seat->getPlayerInfo()->getDmCardVec();
    // The tile may be absent from the record, and erasing at end() would be undefined. The rest of
    // the move goes on either way.
    if (const auto played = std::ranges::find(held, tile.id, &DM_CARD_INFO::id); played != held.end())
        held.erase(played);
    seat->getPlayerInfo()->setDmCardVec(std::move(held));
    deskNode_->lay(tile, handOf(playerId)->release(tile.id));
}

// Adds drawn tiles behind those already held, in the record and then in the hand: three held and
// two drawn make five, with the new ones last.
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

// Empties the table for the next round. The offer is withdrawn first, while the tiles and markers
// it concerns are still there. Seats and their scores are left alone.
void DMGameLayer::resetRound()
{
    ownTurn_->withdrawOffer();
    deskNode_->clear();
    for (const auto& [seat, hand] : handAreas_)
        hand->clear();
}

void DMGameLayer::playerStart(int playerId)
{
    if (DMPlayerOnline* seat = seatOf(playerId))
        seat->playerBegin();
    // Dropped at both ends of the own turn, so no choice carries over from one to the next.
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

// For an opening that calls for a double; setPlayerCardNext() offers any tile as the lead instead,
// and showPlayerCardHight() those that fit the desk.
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

// An empty desk has no open ends to fit, so any tile may lead; after the first tile only fitting
// ones are offered.
void DMGameLayer::showAllFivePlayerCardHight(int playerId)
{
    if (deskNode_->openEnds().empty())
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
    voice_->join(token, channel);
}

void DMGameLayer::onRecvChatMsg(int playerId, bool isEmoji, const std::string& text)
{
    // The chat list needs the sender's picture and name from the seat's record, so a message from
    // someone without a seat is dropped.
    DMPlayerOnline* seat = seatOf(playerId);
    if (!seat)
        return;
    seat->showChatMsg(isEmoji, text);
    const DMPlayerInfo& sender = *seat->getPlayerInfo();
    chatView_->addChatToList(sender.getFaceUrl(), sender.getNickname(), isEmoji, text);
}
