#include "Hall/lobby/HallScene.h"
#include "Hall/login/LoginScene.h"
#include "Measurements.h"
#include "domino/DominoRoom.h"
#include "harness/ProbedProgram.h"
#include "harness/Samples.h"
#include "ludo/LudoRoom.h"
#include "support/LiveTest.h"
#include "support/VirtualDisplay.h"

#include <type_traits>

using namespace std::chrono_literals;

namespace {

/// Each beside a bare window that starts the same way, in turns with it.
Figures start(benchmark::State& state)
{
    const VirtualDisplay display;
    Samples floors;
    Samples starts;
    Samples windowFloors;
    Samples windowStarts;
    for (auto _ : state) {
        floors.add(ProbedProgram::bareWindow().millisecondsToFirstFrame());
        starts.add(ProbedProgram::game().millisecondsToFirstFrame());
        windowFloors.add(ProbedProgram::bareWindow(display.name()).millisecondsToFirstFrame());
        windowStarts.add(ProbedProgram::game(display.name()).millisecondsToFirstFrame());
    }
    return {{"Start to first frame, with the JVM", starts.median(), "ms", 4, floors.median(), "no display"},
            {"Start to first frame in a real window, with the JVM", windowStarts.median(), "ms", 2.5,
             windowFloors.median(), "on a display server of the bench's own"}};
}

/// The real program against the stand-in servers, with a stored login whose hall opens without the
/// sign-in panel, which glows.
class RealProgram : public LiveTest {
protected:
    static constexpr double sampleMilliseconds = 1500;

    void signInForToday()
    {
        run(LoginScene::create());
        require(advanceUntil([this] { return isShown("day_1"); }), "no sign-in is offered");
        advance(1);
        tap("day_1");
        advance(1);
        restartClient();
    }

    /// Serves the program for so long, and returns how many frames it drew meanwhile. The servers' clock
    /// stands still unless `timePasses`, so that no one at a table takes a turn.
    int serve(const ProbedProgram& game, double milliseconds, bool timePasses = false)
    {
        for (Stopwatch watch, step; watch.milliseconds() < milliseconds;) {
            servers().poll(5ms);
            if (timePasses) {
                servers().advance(step.milliseconds() / 1000);
                step = {};
            }
        }
        return game.takeFrames();
    }

    /// Until a second passes without a frame.
    void awaitStillness(const ProbedProgram& game)
    {
        for (int seconds = 0; serve(game, 1000) > 0; ++seconds)
            require(seconds < 20, "the screen never stops drawing");
    }

    /// The median share of one core that the program takes, and its frames a second, over a few windows.
    std::pair<double, double> usage(benchmark::State& state, const ProbedProgram& game)
    {
        Samples percentages;
        Samples frameRates;
        for (auto _ : state) {
            const double cpuBefore = game.cpuMilliseconds();
            const Stopwatch watch;
            const int frames = serve(game, sampleMilliseconds);
            percentages.add(100 * (game.cpuMilliseconds() - cpuBefore) / watch.milliseconds());
            frameRates.add(1000 * frames / watch.milliseconds());
        }
        return {percentages.median(), frameRates.median()};
    }
};

/// The real program in the hall, with its music playing and its connection open.
class StillScreen : public RealProgram {
public:
    Figures hall(benchmark::State& state)
    {
        signInForToday();
        const ProbedProgram game = ProbedProgram::game(scratchFolder, address);
        awaitStillness(game);
        require(servers().traffic().connections == 1, "the game has not logged in");

        Samples percentages;
        double framesDrawn = 0;
        for (auto _ : state) {
            const double cpuBefore = game.cpuMilliseconds();
            const Stopwatch watch;
            framesDrawn += serve(game, 1000);
            percentages.add(100 * (game.cpuMilliseconds() - cpuBefore) / watch.milliseconds());
        }
        require(servers().traffic().connections == 1, "the game has ended");
        return {{"Still hall: frames drawn", framesDrawn, "frames", 0},
                {"Still hall: share of one core, with the JVM", percentages.median(), "%", 5}};
    }
};

/// The real program in a real window, at a table that waits for someone, tapped there from the hall.
class WaitingTable : public RealProgram {
public:
    /// The player's own turn, with the arrow bobbing over the die.
    Figures offlineLudo(benchmark::State& state)
    {
        return playThrough({"btn_ld_local", "btn_start"}, [&](const ProbedProgram& game) {
            serve(game, 4000);
            return figures("Offline Ludo waiting for a throw", usage(state, game));
        });
    }

    /// Another seat's turn, with its ring running down.
    Figures onlineLudo(benchmark::State& state)
    {
        return playThrough({"btn_ld_4ren", "btn_quick", "btn_start"}, [&](const ProbedProgram& game) {
            awaitTurn(game, [this] {
                const auto* room = servers().ludo().roomOf<standin::LudoRoom>(me_);
                return room && room->position().phase == LDPhase::Throw &&
                       room->position().currId != room->seatOf(me_);
            });
            return figures("Online Ludo, a ring running", usage(state, game));
        });
    }

    /// From the start through the login, the hall and the match to a seat at the table, as a player goes.
    Figures wayToTheTable(benchmark::State& state)
    {
        std::vector<double> frames;
        for (auto _ : state) {
            frames =
                playThrough({"btn_ld_4ren", "btn_quick", "btn_start"}, [this](const ProbedProgram& game) {
                    awaitTurn(game,
                              [this] { return servers().ludo().roomOf<standin::LudoRoom>(me_) != nullptr; });
                    serve(game, pauseMilliseconds, true);
                    return game.frameMilliseconds();
                });
        }
        require(!frames.empty(), "the program's frames were not seen");
        return {{.name = "Way to the online Ludo table: longest frame",
                 .value = std::ranges::max(frames),
                 .unit = "ms",
                 .target = 1000 / 60.0,
                 .remark = std::to_string(frames.size()) +
                           " frames after the first, in a real window; timed from outside the program"}};
    }

    /// The player's turn, with the ring running down.
    Figures domino(benchmark::State& state)
    {
        return playThrough({"btn_dm_4ren", "btn_mode_1", "btn_start"}, [&](const ProbedProgram& game) {
            awaitTurn(game, [this] {
                const auto* room = servers().domino().roomOf<standin::DominoRoom>(me_);
                return room && room->isWaitingFor(room->seatOf(me_));
            });
            return figures("Domino waiting for a play", usage(state, game));
        });
    }

private:
    static constexpr double mostShare = 15;
    static constexpr double pauseMilliseconds = 1500;

    static Figures figures(const std::string& name, std::pair<double, double> usage)
    {
        const auto [percentage, frameRate] = usage;
        require(frameRate > 0, name + ": nothing moves, so the table was not reached");
        return {{.name = name + ": share of one core, with the JVM",
                 .value = percentage,
                 .unit = "%",
                 .target = mostShare,
                 .remark = std::to_string(std::lround(frameRate)) +
                           " frames a second shown, in a real window; CPU from outside the program"}};
    }

    /// Starts the real program in the window, taps it from the hall along the buttons, and hands it to
    /// `deed`, whose result this returns.
    template <class Deed>
    std::invoke_result_t<const Deed&, const ProbedProgram&>
    playThrough(const std::vector<std::string>& buttons, const Deed& deed)
    {
        const std::vector<Vec2> way = wayThrough(buttons);
        const ProbedProgram game = ProbedProgram::game(scratchFolder, address, display_.name());
        tapThrough(game, way);
        return deed(game);
    }

    /// Taps the buttons in turn, from the hall.
    void tapThrough(const ProbedProgram& game, const std::vector<Vec2>& buttons)
    {
        awaitStillness(game);
        for (const Vec2 pixel : buttons) {
            display_.tap(game.processId(), pixel);
            serve(game, pauseMilliseconds, true);
        }
    }

    /// Where the buttons lie in the window, found by walking the same way in process, short of the last
    /// tap. It leaves the login stored for the program.
    std::vector<Vec2> wayThrough(const std::vector<std::string>& buttons)
    {
        signInForToday();
        run(LoginScene::create());
        require(advanceUntil([this] { return sceneAs<HallScene>() && !stage().isChangingScene(); }),
                "the hall does not open");
        me_ = player().getIdx();
        std::vector<Vec2> pixels;
        for (const std::string& button : buttons) {
            require(advanceUntil([&] { return isShown(button) && !stage().isChangingScene(); }),
                    "no " + button + " is shown");
            // The program's window has the design size, a pixel to a point.
            const Vec2 centre = node(button).worldBounds().centre();
            pixels.push_back({centre.x, visibleSize().height - centre.y});
            if (button != buttons.back())
                tap(button);
            advance(1);
        }
        restartClient();
        return pixels;
    }

    /// Plays on in real time until the condition holds, then stops the servers' clock there.
    void awaitTurn(const ProbedProgram& game, const std::function<bool()>& isReached)
    {
        for (const Stopwatch watch; !isReached(); serve(game, 5, true))
            require(watch.milliseconds() < 60'000, "the table never waits");
        // What was on its way settles.
        serve(game, pauseMilliseconds);
    }

    VirtualDisplay display_;
    int me_ = 0;
};

} // namespace

Measurements programMeasurements()
{
    return {{"program/start", 7, start},
            measurement("program/still", 3, &StillScreen::hall),
            measurement("program/offline-ludo-waits", 3, &WaitingTable::offlineLudo),
            measurement("program/online-ludo-waits", 3, &WaitingTable::onlineLudo),
            measurement("program/way to the table", 1, &WaitingTable::wayToTheTable),
            measurement("program/domino-waits", 3, &WaitingTable::domino)};
}
