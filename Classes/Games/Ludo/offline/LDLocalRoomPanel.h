#pragma once

#include "Games/Ludo/board/LDModelChoice.h"
#include "core/panels/PanelView.h"

/// The start sheet of an offline game: the mode, the number of players and their names.
class LDLocalRoomPanel : public PanelView {
public:
    static LDLocalRoomPanel* createPanel();

private:
    bool initPanel();
    void initCountButtons(Node& sheet);
    void onClickNum(const Button& tapped);
    void setBtnNumStatus(Button& button, bool enabled) const;
    void offerNames(int players);
    void onClickStart();
    void onClickLoad();
    void onClickClose() { removeFromParent(); }

    /// For two, three and four players, tagged 0, 1 and 2.
    std::array<Button*, 3> countButtons_{};
    /// Those whose "name" field is enabled will play.
    std::array<Node*, 4> playerNodes_{};
    std::optional<LDModelChoice> modelChoice_;
    Color selectedLabelColour_;
};
