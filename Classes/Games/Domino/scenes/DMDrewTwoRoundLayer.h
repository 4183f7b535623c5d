#pragma once

#include "Games/Domino/scenes/DMRoundLayer.h"

/// The result of a round at a table of two.
class DMDrewTwoRoundLayer : public DMRoundLayer {
public:
    static DMDrewTwoRoundLayer* createWithCsb()
    {
        return build<DMDrewTwoRoundLayer>(&DMDrewTwoRoundLayer::initWithRows,
                                          "Games/Domino/dominocsb/DMDrewTwoRoundNode.csb", DMGAME_NUM::TWO);
    }
};
