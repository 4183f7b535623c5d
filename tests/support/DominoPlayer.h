#pragma once

#include "Games/Domino/table/DMGameLayer.h"
#include "domino/DominoRoom.h"

#include <random>

/// Plays the own seat of a Domino table by taps, going by nothing but what the screen shows.
class DominoPlayer {
public:
    /// `tapAt` is the fixture's. The seed decides among the tiles and ends on offer.
    DominoPlayer(int playerId, std::function<void(engine::Vec2)> tapAt, std::uint32_t seed = 1)
        : playerId_(playerId), tapAt_(std::move(tapAt)), random_(seed)
    {
    }

    /// Plays one of the lit tiles; false if there is none. The table shows the play in the next frame.
    bool takeTurn(const DMGameLayer& table);
    /// Fails the test unless the table, once its tiles have come to rest, shows the room's hands and desk,
    /// with equal pips touching and each own tile where its marker stood.
    void expectInStep(const DMGameLayer& table, const standin::DominoRoom& room);

private:
    struct Marked {
        int tileId;
        engine::Vec2 place;
        engine::Size size;
    };

    int playerId_;
    std::function<void(engine::Vec2)> tapAt_;
    std::mt19937 random_;
    /// The marker last tapped, until its tile has been checked.
    std::optional<Marked> marked_;
};
