#pragma once

#include "Games/Ludo/board/LDModelChoice.h"
#include "core/panels/PanelView.h"

/// Where the player picks the mode and the stake of an online match. It always opens on Classic and
/// the lowest stake.
class LDRoomCreatePanel : public PanelView {
public:
    /// `players` is 2 or 4. Null if the layout is faulty.
    static LDRoomCreatePanel* createWithNum(int players);

private:
    bool initWithNum(int players);
    void onClickClose() { removeFromParent(); }
    void onClickAdd() { setLevel(level_ + 1); }
    void onClickReduce() { setLevel(level_ - 1); }
    void onClickStart();
    void setLevel(int level);
    int stake() const;

    std::optional<LDModelChoice> modelChoice_;
    Button* reduceButton_ = nullptr;
    Label* stakeText_ = nullptr;
    Button* addButton_ = nullptr;
    int players_ = 0;
    int level_ = 0;
};
