/*
 * Turns calls from the views into steps of the rules, and each step into messages. Every entry
 * point hands the current position to a function in `ludo`, which answers with a new position and
 * a list of events; `take` stores the one and announces the other. A game goes from seating the
 * players to `startGame`, then through throws, choices and walks, where the views report the end
 * of each animation before the rules go on. Saving reads the position without storing a new one.
 */
#include "Games/Ludo/offline/LDLocalGameController.h"

#include "Games/Ludo/offline/LDLocalMessageKeys.h"
#include "Games/Ludo/offline/LDLocalRecordManager.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "base/Notifications.h"
#include "core/NotificationNames.h"
#include "core/utils/TimeUtils.h"

#include <cstdlib>

using engine::Value;
namespace key = ld_local_msg;

namespace {

/// The state in which srand48 would leave the generator.
std::array<unsigned short, 3> seeded(std::int64_t seed)
{
    // The lowest 16 bits come first, then the low 32 bits of the seed in two halves; higher bits
    // are dropped. A seed of 65537 gives {0x330E, 1, 1}.
    return {0x330E, static_cast<unsigned short>(seed), static_cast<unsigned short>(seed >> 16)};
}

void post(int cmd, std::initializer_list<Value::Member> members)
{
    Value message = Value::dictionary(members);
    message.set(key::CMD, cmd);
    engine::postNotification(notifications::LD_LOCAL_MSG, std::move(message));
}

/// Posts the messages for each kind of event.
struct Announcer {
    const LDLocalPlayers& players;

    void operator()(const ludo::ThrowAsked& event) const
    {
        post(ChessGame::GAMEPLAYERSTATUS, {{key::STATUS, ChessGame::THROW_START}, {key::IDX, event.idx}});
    }

    void operator()(const ludo::DieThrown& event) const
    {
        post(ChessGame::GAMEOPERATE,
             {{key::OPERATE, ChessGame::THROW}, {key::IDX, event.idx}, {key::NUM, event.num}});
    }

    void operator()(const ludo::ChoiceAsked& event) const
    {
        // The moves go out one message at a time, ahead of the status, so that a view has the
        // whole choice when it is told to let the player choose.
        for (const LD_MOVE_DATA& move : event.moves) {
            post(ChessGame::GAME_CHESS_CANMOVELIST, {{key::CHESS_ID, move.chessId},
                                                     {key::AREA, move.area},
                                                     {key::GRID, move.grid},
                                                     {key::NUM, move.num}});
        }
        post(ChessGame::GAMEPLAYERSTATUS,
             {{key::STATUS, ChessGame::CHOOSECHESS_START}, {key::IDX, event.idx}});
    }

    void operator()(const ludo::PieceMoved& event) const
    {
        post(ChessGame::GAME_MAP_CHESS_MOVE, {{key::CHESS_ID, event.chessId},
                                              {key::AREA, event.to.area},
                                              {key::GRID, event.to.grid},
                                              {key::LINK_ID, LD_NO_LINK}});
    }

    void operator()(const ludo::CaptureDone& event) const
    {
        post(ChessGame::GAME_MAP_GRID_EVENT, {{key::IDX, event.idx}, {key::EVENT, ChessGame::Fight}});
    }

    void operator()(const ludo::PlayerFinished& event) const
    {
        post(ChessGame::GAME_PLAYER_COMPLETE, {{key::IDX, event.idx}, {key::RANK, event.rank}});
    }

    void operator()(const ludo::GameOver&) const
    {
        Value::Array rankList;
        // A player without a rank is entered as the number of players, which is no idx when they
        // count from 0: among four, an unranked player 2 is entered as 4.
        for (const auto& [idx, player] : players)
            rankList.emplace_back(player.rank != LD_NO_RANK ? idx : static_cast<int>(players.size()));
        post(ChessGame::GAMERESULT, {{key::RANK_LIST, std::move(rankList)}});
    }
};

} // namespace

LDLocalPlayers LDLocalGameController::getPlayerInfos(LDLocalPlayers players)
{
    setPlayerInfos(ludo::seatPlayers(std::move(players)));
    return position_.players;
}

void LDLocalGameController::setPlayerInfos(LDLocalPlayers players)
{
    // Assigning a whole position puts every field but the players back to its default, so nothing
    // of an earlier game is left.
    position_ = {.players = std::move(players)};
}

void LDLocalGameController::startGame(std::string key, int currId, LDGAME_MODEL model, bool isThrow)
{
    // The players must have been set before this. They are moved into the new position before it
    // replaces the old one, and all that is not named here starts from its default.
    position_ = {.players = std::move(position_.players), .model = model, .currId = currId};
    recordKey_ = std::move(key);
    // A forced die lasts for one game, so `setTestNum` has an effect only when called after
    // `startGame`.
    forcedDie_ = 0;
    randomState_ = seeded(getTenTimeSecond());
    if (!ludo::isPlayable(position_))
        return;

    // The dice still to be used are saved with the player whose turn it is, and are taken up from
    // there. The check above has to come first, since `currId` may name nobody.
    position_.dice = position_.current().dicNumVec;
    take(ludo::start(position_, isThrow));
}

void LDLocalGameController::playerThrow(int idx)
{
    // The number is drawn before the rules see the call, so even a throw that they ignore uses up
    // a random one.
    if (idx == position_.currId)
        take(ludo::throwDie(position_, nextDie()));
}

void LDLocalGameController::playerThrowEnd()
{
    take(ludo::endRoll(position_));
}

void LDLocalGameController::chessMove(int num, int chessId, int area, int grid)
{
    take(ludo::chooseMove(position_, {chessId, LD_NO_LINK, area, grid, num}));
}

void LDLocalGameController::chessMoveEnd(int area, int grid)
{
    // The end of a walk counts only for the square that the position is waiting for; a report for
    // any other square is dropped.
    if (position_.destination == LDSquare{area, grid})
        take(ludo::endWalk(position_));
}

bool LDLocalGameController::saveRecord(const std::string& title)
{
    const LDPosition atRest = ludo::settle(position_);
    if (atRest.phase == LDPhase::Over)
        return true; // a finished game is not worth keeping
    // Any other phase is saved as a turn without a throw, and the dice saved with it tell what is
    // left to play.
    const bool isThrow = atRest.phase == LDPhase::Throw;
    LDLocalRecordManager& records = *LDLocalRecordManager::getInstance();
    if (recordKey_.empty())
        return records.addRecord(title, atRest.model, atRest.currId, isThrow, atRest.players, atRest.dice);
    return records.updateRecord(recordKey_, title, atRest.model, atRest.currId, isThrow, atRest.players,
                                atRest.dice);
}

void LDLocalGameController::take(ludo::Step step)
{
    // The position is stored before anything is posted, so an observer that calls back at once
    // meets the new state. The step is held by value, so its events outlive such a nested call.
    position_ = std::move(step.position);
    for (const ludo::Event& event : step.events)
        std::visit(Announcer{position_.players}, event);
}

int LDLocalGameController::nextDie()
{
    // `nrand48` is never negative, so the remainder plus one runs from 1 to SIX. It works on this
    // object's own state, which other users of the generator do not disturb.
    return forcedDie_ != 0 ? forcedDie_ : static_cast<int>(nrand48(randomState_.data()) % ludo::SIX) + 1;
}
