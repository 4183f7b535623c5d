#pragma once

#include "Games/Domino/rules/DMTiles.h"
#include "Games/Domino/scenes/DMGameSceneOnLine.h"
#include "Games/Domino/table/DMGameLayer.h"
#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

/// A Domino table whose server the test plays. The players are named after their seats.
class DMTableTest : public GameTest {
protected:
    using Tiles = std::vector<DM_CARD_INFO>;
    using Event = ClientDomino::GameEventResponse;
    /// A play request: the tile, the tile at the end, and the end.
    using Play = std::array<int, 3>;

    static constexpr int RIGHT_ID = 11;
    static constexpr int TOP_ID = 22;
    static constexpr int LEFT_ID = 33;
    static constexpr int ROOM_ID = 777;
    static constexpr int BET = 500;

    /// Connects and shows the game scene, before the deal.
    void sitDown(DMGAME_MODEL model = DMGAME_MODEL::DREW_GAME, DMGAME_NUM num = DMGAME_NUM::TWO);
    const DMGameLayer& table() const { return sceneAs<DMGameSceneOnLine>()->table(); }
    const DMDesk& desk() const { return table().desk(); }

    // The server's events. None of them lets time pass.

    static Event event(ClientDomino::GameEvent kind, int playerId = 0);
    void deal(const std::map<int, Tiles>& hands, ClientDomino::GameStatus status = ClientDomino::GAME_START);
    void turnOf(int playerId, ClientDomino::PlayerTurnStatus status = ClientDomino::DOMINO_PLAY_START);
    /// Lays the tile as it is given.
    void reportPlay(int playerId, const DM_CARD_INFO& tile);
    /// Lays the tile the right way round at that end, or as the lead on an empty desk.
    void play(int playerId, const DM_CARD_INFO& tile, int end = domino::FRONT);
    void draw(int playerId, const Tiles& tiles);
    /// The first line is the winner's.
    void endRound(const std::vector<DM_ROUND_INFO>& lines, int round = 1);
    void chat(int playerId, const std::string& text);

    // The player.

    DMCardItem& inHand(const DM_CARD_INFO& tile) const;
    /// The ids of the own tiles that are lit and take taps; a tile that is only one of both fails the test.
    std::vector<int> playable() const;
    std::vector<Play> plays() const;
};
