#include "core/Engine.h"
#include "soak/tools/WholeGameTest.h"
#include "storage/KeyValueStore.h"

namespace {

constexpr const char* SIGN_IN_DAY_KEY = "key_sign";

class GamesSoak : public WholeGameTest {
protected:
    /// A socket that the game has closed takes a moment of real time to go.
    void awaitClosedSockets()
    {
        for (int tries = 0; liveSocketCount() > 1 && tries < 5000; ++tries)
            servers().poll(std::chrono::milliseconds(1));
    }

    Figures census()
    {
        awaitClosedSockets();
        return {{"nodes", Node::liveCount()},
                // The theme's pictures stay from their first use on, as more of the games are played.
                {"textures", Texture::liveCount() - keptThemePictures()},
                {"sockets", liveSocketCount()},
                {"observers", liveObserverCount()}};
    }
};

} // namespace

TEST_F(GamesSoak, GamesInARowLeaveNothingBehind)
{
    launch();
    settleInHall();

    Figures afterFirst;
    Figures afterLast;
    for (long i = 0; i < share().amount.value_or(3); ++i) {
        const GameKind& game = ALL_GAMES[i % ALL_GAMES.size()];
        servers().accounts().edit(player().getIdx()).coins = standin::Accounts::STARTING_COINS;
        const std::string day = store().getString(SIGN_IN_DAY_KEY);
        play(game);
        count("games");
        count(std::string("games of ") + game.name);

        // A new day brings the sign-in, whose pictures stay in the cache until the scene changes.
        if (store().getString(SIGN_IN_DAY_KEY) != day) {
            count("games that ended on a new day");
            continue;
        }
        afterLast = census();
        if (i == 0)
            afterFirst = afterLast;
        ASSERT_EQ(afterLast, afterFirst) << "after game " << i + 1 << ", " << game.name;
    }
    for (const auto& [things, number] : afterFirst) {
        count(things + " in the hall after the first game", number);
        count(things + " in the hall after the last game", afterLast[things]);
    }
}
