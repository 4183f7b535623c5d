/*
 * Draws the waiting screen and leads the player from the hall's server to the game's. The subclass
 * calls initScreen to build the places; onEnter then asks for a match, and the hall's messages
 * first fill matchPlayers_ and later bring the ticket for logIn. From then on the game's frames go
 * to the subclass, which ends the wait with startGame.
 */
#include "Games/common/MatchScene.h"

#include "Hall/utils/HallWSController.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/net/ParseMessage.h"
#include "core/widgets/BGRander.h"

#include <span>

namespace {

struct SlotPlace {
    /// A fraction of the screen's width.
    float across;
    /// Points below the screen's centre.
    float drop;
};

// The own player's place comes first.
constexpr SlotPlace TWO_PLACES[] = {{0.3F, 180}, {0.7F, 180}};
// On a screen 750 wide the own place is at x = 150 and the others are at 300, 450 and 600.
constexpr SlotPlace FOUR_PLACES[] = {{0.2F, 180}, {0.4F, 260}, {0.6F, 260}, {0.8F, 180}};

constexpr float STAKE_FONT_SIZE = 60;
constexpr Vec2 STAKE_OFFSET{40, 0};
constexpr float STAKE_WIDTH = 310;
constexpr float CUP_GAP = 50;
constexpr float CUP_FONT_SIZE = 40;
constexpr float RANK_SHIFT = -80;
constexpr float POINTS_SHIFT = 30;
constexpr float LOGO_GAP = 140;

constexpr float START_DELAY = 2;
constexpr float TRANSITION_SECONDS = 1;

} // namespace

// Builds from the bottom up, because each part is placed by the one below it: the cup stands 50
// above the caption's upper edge, and the logo 140 above the cup. bet_ is set first, since
// addStake prints it.
void MatchScene::initScreen(int bet, int playerCount, const std::string& logo)
{
    bet_ = bet;
    addChild(BGRander::createWithFilename("Games/Ludo/match/bg.png"));
    const Node& caption = addStake();
    const Node& cup = addCup(caption.position().y + caption.size().height / 2 + CUP_GAP);
    add<Sprite>(logo).setAnchor({0.5F, 0}).setPosition(cup.position() +
                                                       Vec2{0, cup.size().height + LOGO_GAP});
    addSlots(playerCount);
}

Node& MatchScene::addStake()
{
    // The caption ends and the number begins at this point, so a longer number grows to the right
    // and leaves the caption alone. Beyond 310 points it is fitted to that width.
    const Vec2 joint = visibleCentre() + STAKE_OFFSET;
    Node& caption =
        add<Label>("BETS：", STAKE_FONT_SIZE, colors::orange).setAnchor({1, 0.5F}).setPosition(joint);
    add<Label>(std::to_string(bet_), STAKE_FONT_SIZE)
        .setFitWidth(STAKE_WIDTH)
        .setAnchor({0, 0.5F})
        .setPosition(joint);
    return caption;
}

Node& MatchScene::addCup(float y)
{
    Node& cup =
        add<Sprite>("Games/Ludo/match/icon_cup.png").setAnchor({0.5F, 0}).setPosition({visibleCentre().x, y});
    // The labels are children of the cup, so they are placed from the middle of its own area and
    // not from the screen's. The number's place depends on the measured width of the rank: with a
    // width of 120 it is 120 / 2 + 30 = 90 right of the middle.
    const Vec2 middle = Rect::of(cup.size()).centre();
    auto& rank = cup.add<Label>("RANK1", CUP_FONT_SIZE, colors::orange);
    rank.setAnchor({0, 0.5F}).setPosition(middle + Vec2{RANK_SHIFT, 0});
    cup.add<Label>("950", CUP_FONT_SIZE).setPosition(middle + Vec2{rank.size().width / 2 + POINTS_SHIFT, 0});
    return cup;
}

void MatchScene::addSlots(int playerCount)
{
    const auto addSlot = [this](const SlotPlace& place) {
        MatchPlayer* slot = addChild(createSlot());
        slot->setPosition({place.across * visibleSize().width, visibleCentre().y - place.drop});
        return slot;
    };
    using Places = std::span<const SlotPlace>;
    // Four players get the four places; any other count gets two.
    const Places places = playerCount == std::ssize(FOUR_PLACES) ? Places(FOUR_PLACES) : Places(TWO_PLACES);
    // The own place is filled at once and kept out of matchPlayers_, so that the hall's answer
    // can't overwrite it.
    addSlot(places.front())->setPlayInfo("我", "", PlayerLoginInfo::getInstance()->getIdx());
    for (const SlotPlace& place : places.subspan(1))
        matchPlayers_.push_back(addSlot(place));
}

void MatchScene::onEnter()
{
    // The receiver is set before the request goes out, so that it is there when the answer comes.
    HallWSController::getInstance()->setOnRecvCallback(*this,
                                                       std::bind_front(&MatchScene::onRecvHallMsg, this));
    requestMatch();
}

void MatchScene::onRecvHallMsg(int cmd, const char* data, int len)
{
    switch (cmd) {
    case MATCH_GAME_INFO:
        return onMatchInfoResponse(data, len);
    case MATCH_GAME_START:
        return onMatchGameStart(data, len);
    }
}

void MatchScene::onMatchInfoResponse(const char* data, int len)
{
    const auto found = parseMessage<MatchGameInfoResponse>(data, len);
    if (!found)
        return;
    // Each answer fills the places from the first one again. The player whose idx is the answer's
    // own is skipped: with idx 7 and the players 7 and 9, the first place gets 9. Players beyond
    // the last place are dropped, and places without a player keep what they show.
    auto slot = matchPlayers_.begin();
    for (const auto& player : found->player()) {
        if (player.idx() != found->idx() && slot != matchPlayers_.end())
            (*slot++)->setPlayInfo(player.nikename(), player.faceurl(), player.idx());
    }
}

// A message that can't be parsed is ignored, and the scene goes on waiting.
void MatchScene::onMatchGameStart(const char* data, int len)
{
    const auto start = parseMessage<MatchGameStartResponse>(data, len);
    if (!start)
        return;
    // Logging in drops the frames that still wait from the last game, so it comes before the receiver.
    logIn(
        {start->host() + ":" + std::to_string(start->port()), start->idx(), start->token(), start->roomid()});
    gameConnection().setOnRecvCallback(*this, std::bind_front(&MatchScene::onRecvGameMsg, this));
}

void MatchScene::startGame()
{
    HallWSController::getInstance()->setOnRecvCallback(nullptr);
    gameConnection().setOnRecvCallback(nullptr);
    // Built at once, so that its pictures are decoded while the players are shown.
    Scene* game = createGameScene();
    // The new scene has no parent during the delay, so the lambda keeps a handle to it. The change
    // begins after 2 seconds and takes 1 more.
    after(START_DELAY, [game = game ? handleOf(*game) : nullptr] {
        stage().replaceScene(game.get(), Transition::fadeTilesToTopRight(TRANSITION_SECONDS));
    });
}
