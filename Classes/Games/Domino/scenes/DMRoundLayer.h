#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "Games/Domino/utils/DMRoundInfo.h"
#include "core/panels/PanelView.h"

/// The result of a round, with a row for each player. It has no control: the game scene removes it when
/// the next round is dealt.
class DMRoundLayer : public PanelView {
public:
    /// Fills the rows from the top; lines beyond the last row are left out.
    void setRoundItem(const std::vector<DM_ROUND_INFO>& lines, int round, int winnerRoundScore);

protected:
    bool initWithRows(const std::string& layout, DMGAME_NUM rows);

private:
    void setLanguage();
    void updateCustom();
    void showCountdown();
    static void fillRow(Node& row, const DM_ROUND_INFO& line);
    static void createRoundCard(const DM_ROUND_INFO& line, Node& cardList);

    Node* sheet_ = nullptr;
    std::vector<Node*> itemList_;
    int countdown_ = 3;
};
