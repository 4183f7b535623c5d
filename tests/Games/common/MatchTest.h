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

    /// The game server's welcome of the own player, who has 4321 coins, in either game's messages.
    template <class LoginResponse>
    void answerLoginWith(decltype(LoginResponse().result()) result)
    {
        LoginResponse answer;
        answer.set_result(result);
        answer.mutable_palyerinfo()->set_money(4321);
        answer.mutable_palyerinfo()->mutable_playershowinfo()->mutable_fplayerinfo()->set_idx(MY_ID);
        game.push(answer);
    }

    /// The room that the game server has seated the players `ids` in, in that order.
    template <class RoomResponse>
    static RoomResponse roomOf(const std::vector<int>& ids)
    {
        RoomResponse room;
        room.set_roomid(ROOM_ID + 1);
        for (const int id : ids)
            room.mutable_player()->add_player()->mutable_fplayerinfo()->set_idx(id);
        return room;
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
