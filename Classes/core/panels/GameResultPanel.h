#pragma once

#include "Games/Domino/utils/DMRoundInfo.h"
#include "Games/Ludo/rules/LDRecords.h"
#include "core/panels/PanelView.h"

#include <array>

/// The end of an online game: who won, the players in their order and the prizes. It leads to another
/// match of the same kind or to the hall, where it goes by itself after ten seconds.
class GameResultPanel : public PanelView {
public:
    /// The four numbers describe the match to play again. Null if the layout is faulty.
    static GameResultPanel* createWithResultInfo(int gameId, int bet, int players, int model);

    // A game calls one of these, once. The winner comes first, and at most four players are shown.

    void setLudoRoundItem(int firstPrize, int secondPrize, std::vector<LD_PLAYER_INFO> players);
    /// Of the three numbers only `gold` is shown.
    void setDominoItem(std::vector<DM_ROUND_INFO> lines, int roundNum, int gold, int winnerExp);

private:
    bool initWithResultInfo(int gameId, int bet, int players, int model);
    void setLanguage();
    void showTitle(bool hasWon);
    /// Returns how many rows there is room for.
    std::size_t showRows(std::size_t count);
    void closeUp(float spareHeight);

    void clickCallBack(const Node& button);
    Scene* createMatchScene() const;
    void leaveFor(Scene* next);

    int gameId_ = 0;
    int bet_ = 0;
    int players_ = 0;
    int model_ = 0;

    Node* sheet_ = nullptr;
    Node* winTitle_ = nullptr;
    Node* loseTitle_ = nullptr;
    std::array<Node*, 4> rows_{};
    Node* dominoGoldBox_ = nullptr;
    Node* dominoExpBox_ = nullptr;
    Node* ludoFirstBox_ = nullptr;
    Node* ludoSecondBox_ = nullptr;
};
