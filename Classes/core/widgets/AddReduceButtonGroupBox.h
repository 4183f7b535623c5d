#pragma once

#include "Games/Ludo/LDGameTypes.h"
#include "core/Engine.h"

/// The stake selector: minus, the stake with its coin, plus. It steps along one row of the stake table.
class AddReduceButtonGroupBox : public Node {
public:
    static AddReduceButtonGroupBox* createBox(int level, LDGAME_MODEL model);

    /// The stake shown.
    int getCurrNum() const;
    /// Changes the row and keeps the level.
    void setModel(LDGAME_MODEL model);

private:
    bool initBox(int level, LDGAME_MODEL model);
    void onClickAdd();
    void onClickReduce();
    void setNum();

    int level_ = 0;
    LDGAME_MODEL model_ = LDGAME_MODEL::CLASSIC;
    Button* addButton_ = nullptr;
    Button* reduceButton_ = nullptr;
    Label* amount_ = nullptr;
    Sprite* coin_ = nullptr;
};
