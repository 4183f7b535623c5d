/*
 * Measures what a long history of offline Ludo costs, once when its list opens and once when
 * another game is saved. Both measurements first write a file of 2,000 games, then restart in
 * every round so that the records are taken up afresh. Opening goes through the panel's button as
 * a player would, while saving calls the record manager directly.
 */
#include "Games/Ludo/offline/LDRecordCell.h"
#include "Games/Ludo/offline/OfflineLudoTest.h"
#include "Measurements.h"
#include "harness/Display.h"
#include "harness/Samples.h"
#include "storage/Files.h"
#include "storage/Json.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int ROUNDS = 7;
// The figures' names and the benchmarks' names spell this number out, so they must change with it.
constexpr int MANY_GAMES = 2000;
/// A panel's slide: the time a player gives the game before the next tap can reach it.
constexpr float SLIDE_SECONDS = 0.5F;

/// A player with a long history of offline games, and the list of them.
class SavedGames : public OfflineLudoTest {
public:
    Figures opening(benchmark::State& state)
    {
        keepManyGames();
        Samples times;
        for (auto _ : state) {
            restart();
            openRoomPanel();
            display_.show();
            // Sleeps in real time and steps no frame, so only work on other threads can go on
            // before the tap.
            std::this_thread::sleep_for(std::chrono::duration<float>(SLIDE_SECONDS));

            const Stopwatch watch;
            tap("btn_load");
            step(SLIDE_SECONDS);
            require(display_.show(), "nothing appears");
            times.add(watch.milliseconds());
            // Something being drawn does not prove that the list has loaded, so a cell must exist
            // as well. The check is made after the time is taken.
            require(!all<LDRecordCell>().empty(), "no saved game is listed");
        }
        return {{"Opening 2,000 saved games", times.median(), "ms", 16.7, std::nullopt,
                 "from the tap on Load in the offline room to the list drawn"}};
    }

    Figures saving(benchmark::State& state)
    {
        keepManyGames();
        const LDPosition game = positionOf(4);
        Samples times;
        for (auto _ : state) {
            restart();
            require(records().getRecordNum() == MANY_GAMES, "the saved games are not all there");

            const Stopwatch watch;
            const bool isSaved =
                records().addRecord("One more", game.model, game.currId, true, game.players, {});
            times.add(watch.milliseconds());
            require(isSaved, "the game was not saved");
            // Takes the new game out again, so that the next round also starts with exactly 2,000.
            // This relies on the newest game being the last entry.
            require(records().removeRecord(records().getRecordList().asDictionary().back().first),
                    "the game was not removed");
        }
        return {{"Saving a game beside 2,000", times.median(), "ms", 50, std::nullopt,
                 "written and synced to the disk"}};
    }

private:
    /// One saved game, copied under the keys of a player who has saved one every day for years: the times
    /// of those saves, oldest first.
    static void keepManyGames()
    {
        constexpr std::int64_t DAY_MILLISECONDS = 24 * 60 * 60 * 1000;
        keep("Friday night", positionOf(4));
        const engine::Value::Member first = records().getRecordList().asDictionary().front();
        engine::Value::Dictionary many;
        // Counts down so that the oldest key comes first: from 2,000 days before the real save to
        // one day before it. The real save's own key is left out, which makes exactly 2,000.
        for (int game = MANY_GAMES; game > 0; --game)
            many.emplace_back(std::to_string(std::stoll(first.first) - game * DAY_MILLISECONDS),
                              first.second);
        // Replaces the file without telling the record manager, so a caller must restart before it
        // reads the records.
        require(engine::writeWritableFile(LDLocalRecordManager::fileOf(player().getIdx()),
                                          engine::toJson(engine::Value(std::move(many)))),
                "the saved games cannot be written");
    }

    Display display_;
};

} // namespace

Measurements savedGameMeasurements()
{
    return {measurement("saved games/open 2,000", ROUNDS, &SavedGames::opening),
            measurement("saved games/save beside 2,000", ROUNDS, &SavedGames::saving)};
}
