#pragma once

#include "Games/Domino/DMGameTypes.h"
#include "core/Engine.h"

class AddReduceButtonGroupBox;

/// Where the player chooses the mode and the stake of a Domino game. Its only way out is to start matching.
class DMRoomSetScene : public Scene {
public:
    static DMRoomSetScene* createWithNum(DMGAME_NUM num);

private:
    bool initWithNum(DMGAME_NUM num);
    /// A box in the middle of the screen's width, with a heading.
    Node& addPanel(const std::string& heading, float height, float headingY);
    void addModeChoice(Node& panel);
    void addStartButton();

    /// The mode button with this tag was tapped.
    void clickCallBack(int tag) { model_ = DMGAME_MODEL{tag}; }
    void onClickStart() const;

    DMGAME_NUM num_ = DMGAME_NUM::TWO;
    DMGAME_MODEL model_ = DMGAME_MODEL::DREW_GAME;
    AddReduceButtonGroupBox* betBox_ = nullptr;
};
