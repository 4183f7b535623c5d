/*
 * Seats two players over bare connections in one Ludo room, drops the connection of seat 0 and
 * steps on until the room settles. All checks read what reached the player who stayed.
 */
#include "ludo/LudoRoom.h"

#include "core/net/RoomRequests.h"
#include "servers/Wire.h"
#include "support/LiveTest.h"

namespace {

using namespace standin;

using LudoRoomTest = LiveTest;

TEST_F(LudoRoomTest, ABotGoesOnForAPlayerWhoHasLeftAndTheGameEnds)
{
    const int ids[] = {servers().accounts().create().id, servers().accounts().create().id};
    const Room& room = servers().ludo().openRoom({LUDO_GAME_ID, 0, 2, 500}, {ids[0], ids[1]});
    std::optional<Wire> wires[2];
    for (int seat = 0; seat < 2; ++seat) {
        // The room tells who sits where, so nothing here relies on the order of `ids`.
        const int id = room.playerId(seat);
        wires[seat].emplace(address, LUDO_PORT);
        wires[seat]->send(
            ticketRequest<table::TicketLoginRequest>(id, GameServer::ticketFor(room, id), room.id()));
    }
    const Wire& stayer = *wires[1];
    ASSERT_TRUE(advanceUntil([&] { return !stayer.all<table::GamePlayerStatusResponse>().empty(); }));

    wires[0].reset();
    advance(1);
    const auto thrown = stayer.last<table::GameOperateResponse>();
    EXPECT_EQ(std::pair(thrown.idx(), thrown.operate()), std::pair(room.playerId(0), table::THROW));

    // The bound ends a game that never settles. With no result received, `last` below then throws
    // instead of the loop running for ever.
    for (int steps = 0; steps < 10'000 && !room.isSettled(); ++steps)
        step(5);
    const auto result = stayer.last<table::GameResultResponse>();
    EXPECT_EQ(result.winmoney1(), 950);
    ASSERT_EQ(result.player_size(), 2);
    for (const table::PlayerShowInfo& entry : result.player())
        EXPECT_EQ(entry.isleft() != 0, entry.fplayerinfo().idx() == room.playerId(0));
}

} // namespace
