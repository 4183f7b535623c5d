#pragma once

#include "Games/Ludo/rules/LDRecords.h"
#include "core/Engine.h"

/// Dims a finished offline game, takes every touch, and leads back to the hall.
class LDResultLayer : public ColorLayer {
public:
    /// Lists `players` in their order, the first two with the prizes `first` and `second`.
    static LDResultLayer* createWithResultInfo(int first, int second,
                                               const std::vector<LD_PLAYER_INFO>& players);

    LDResultLayer();

private:
    void onEnter() override;
    bool initWithResultInfo(int first, int second, const std::vector<LD_PLAYER_INFO>& players);
    void addRow(int place, const std::string& name, int prize);
};
