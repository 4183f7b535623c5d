#pragma once

#include "Games/Ludo/offline/LDSavedGame.h"
#include "core/Engine.h"

/// One row of the saved-games list. A tap posts LD_SELECT_RECORD with its key.
class LDRecordCell : public Layout {
public:
    static constexpr Size SIZE{702, 162};

    /// Null if the layout is faulty.
    static LDRecordCell* createCell(std::string key, std::string title, LDGAME_MODEL mode, int currId,
                                    bool isThrow, std::vector<LD_LOCAL_PLAYER_INFO> players);

    std::string getKey() const { return key_; }
    void setSelected(bool selected) { background_->setEnabled(!selected); }
    /// Leaves the hall for the game. False, with nothing done, if the saved game is damaged.
    [[nodiscard]] bool loadGame() const;

private:
    bool initCell(std::string key, LDSavedGame game);
    void showPlayers();
    void onSelectedCell() const;

    std::string key_;
    LDSavedGame game_;
    Button* background_ = nullptr;
};
