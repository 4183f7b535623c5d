#pragma once

#include "Games/Ludo/rules/LDTurn.h"
#include "base/Service.h"

#include <array>

/// Runs the offline game by the rules, and owns no view. It reports each step as LD_LOCAL_MSG, a
/// dictionary of integers in the Ludo server's numbering; the views call back when a player acts and
/// when an animation ends. A call that the game is not waiting for is ignored.
class LDLocalGameController {
public:
    static LDLocalGameController* getInstance() { return engine::lazyService(m_instance); }

    /// Seats the players of a new game and gives them their pieces; keeps and returns the result.
    LDLocalPlayers getPlayerInfos(LDLocalPlayers players);
    void setPlayerInfos(LDLocalPlayers players);
    /// `key` names the saved game that is resumed, or is empty. An impossible game does not start.
    void startGame(std::string key, int currId, LDGAME_MODEL model, bool isThrow);
    /// Makes every throw of this game show `num`; 0 leaves it to chance.
    void setTestNum(int num) { forcedDie_ = num; }

    void playerThrow(int idx);
    void playerThrowEnd();
    void chessMove(int num, int chessId, int area, int grid);
    void chessMoveEnd(int area, int grid);

    /// Saves the game as it will stand once the die and the pieces are at rest; a finished game is not
    /// written. False on failure.
    [[nodiscard]] bool saveRecord(const std::string& title);

    const LDPosition& position() const { return position_; }

private:
    void take(ludo::Step step);
    int nextDie();

    static inline LDLocalGameController* m_instance = nullptr;

    LDPosition position_;
    std::string recordKey_;
    int forcedDie_ = 0;
    std::array<unsigned short, 3> randomState_{};
};
