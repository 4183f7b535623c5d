#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/table/DMOwnTurn.h"
#include "Games/Domino/table/DMPlayerOnline.h"
#include "Games/Domino/utils/DMRoundInfo.h"

#include <map>
#include <optional>

class DMChatView;
class DMTopView;
class RoomVoice;

/// The Domino table: the seats, their hands and the desk. The game scene turns each event of the server
/// into one of these operations; one that names a player without a seat does nothing.
class DMGameLayer : public Node {
public:
    static DMGameLayer* createWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num);

    /// The record must outlast the table's time on the stage.
    void addPlayer(DMPlayerInfo* player);
    /// Deals the hand that the record holds, in place of any shown before.
    void initDmCard(DMPlayerInfo* player);
    /// Moves a played tile from the player's hand to the desk.
    void autoDominoCard(int playerId, DM_CARD_INFO tile);
    /// Adds tiles from the boneyard to the player's hand.
    void insertPlayerAutoFillDomino(int playerId, const std::vector<DM_CARD_INFO>& tiles);
    void createPassNode(int playerId);
    /// Clear the desk and the hands for a new round.
    void restDrewGameData() { resetRound(); }
    void restAllFiveGameData() { resetRound(); }

    void playerStart(int playerId);
    void playerEnd(int playerId);

    // Which tiles the player may tap. These do nothing for other players.

    /// The first turn of a "Drew Game": the highest double.
    void setPlayerCardFirst(int playerId);
    /// The first turn of a later round: any tile.
    void setPlayerCardNext(int playerId);
    /// Any other turn: the tiles that fit.
    void showPlayerCardHight(int playerId);
    /// Any tile on an empty desk, and otherwise those that fit.
    void showAllFivePlayerCardHight(int playerId);
    /// None.
    void showPlayerAllCardGray(int playerId);

    void refreshStockNum(int count);
    /// Shows each line's total at its player's seat.
    void setPlayerScore(const std::vector<DM_ROUND_INFO>& rows);
    /// Joins the room's voice channel, until the table leaves the stage.
    void initVoice(const std::string& token, const std::string& channel);
    void onRecvChatMsg(int playerId, bool isEmoji, const std::string& text);

    // What is on the table.

    const DMDesk& desk() const { return *deskNode_; }
    /// Null for a player without a seat.
    DMPlayerOnline* seatOf(int playerId) const;
    DMHand* handOf(int playerId) const;

protected:
    void onEnter() override;

private:
    bool initWithModelAndNum(DMGAME_MODEL model, DMGAME_NUM num);
    void addHands(DMGAME_NUM num);
    void resetRound();
    bool isOwnPlayer(int playerId) const;

    DMGAME_MODEL model_ = DMGAME_MODEL::DREW_GAME;
    DMDesk* deskNode_ = nullptr;
    DMTopView* topView_ = nullptr;
    DMChatView* chatView_ = nullptr;
    std::map<int, DMHand*> handAreas_;
    std::map<int, DMPlayerOnline*> seatMap_;
    std::optional<DMOwnTurn> ownTurn_;
    RoomVoice* voice_ = nullptr;
};
