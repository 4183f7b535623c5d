#pragma once

#include "Games/common/MatchPlayer.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/account/BuiltInAvatars.h"
#include "support/GameTest.h"

/// Plays the hall for a match scene.
class MatchTest : public GameTest {
protected:
    static constexpr int ROOM_ID = 777;
    /// From the seating of the players until the table takes touches.
    static constexpr float HAND_OVER = 3.1F;

    void hallFinds(const std::vector<std::pair<int, std::string>>& players)
    {
        MatchGameInfoResponse found;
        found.set_idx(MY_ID);
        for (const auto& [idx, name] : players) {
            PlayerShowInfo& player = *found.add_player();
            player.set_idx(idx);
            player.set_nikename(name);
            player.set_faceurl(avatars::addressOf(idx % avatars::BUILT_IN_COUNT));
        }
        hall.push(found);
    }

    /// Hands out the ticket, and lets the game's server accept the connection.
    void hallStartsTheGame()
    {
        MatchGameStartResponse start;
        start.set_idx(MY_ID);
        start.set_roomid(ROOM_ID);
        start.set_token("ticket");
        start.set_host("tables.test");
        start.set_port(9100);
        hall.push(start);
        step();
    }
};
