#pragma once

#include "Games/Domino/scenes/DMRoundLayer.h"

/// The result of a round at a table of four.
class DMDrewFourRoundLayer : public DMRoundLayer {
public:
    static DMDrewFourRoundLayer* createWithCsb()
    {
        return build<DMDrewFourRoundLayer>(&DMDrewFourRoundLayer::initWithRows,
                                           "Games/Domino/dominocsb/DMDrewFourRoundNode.csb",
                                           DMGAME_NUM::FOUR);
    }
};
