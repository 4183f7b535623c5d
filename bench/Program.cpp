#include "Hall/login/LoginScene.h"
#include "Measurements.h"
#include "harness/ProbedProgram.h"
#include "harness/Samples.h"
#include "support/LiveTest.h"

using namespace std::chrono_literals;

namespace {

Figures start(benchmark::State& state)
{
    Samples floors;
    Samples starts;
    for (auto _ : state) {
        floors.add(ProbedProgram::bareWindow().millisecondsToFirstFrame());
        starts.add(ProbedProgram::game().millisecondsToFirstFrame());
    }
    return {{"Start to first frame, with the JVM", starts.median(), "ms", 4, floors.median()}};
}

/// The real program in the hall, with its music playing and its connection open.
class StillScreen : public LiveTest {
public:
    Figures hall(benchmark::State& state)
    {
        signInForToday();
        const ProbedProgram game = ProbedProgram::game(scratchFolder, address);
        for (int seconds = 0; serveForASecond(game) > 0; ++seconds)
            require(seconds < 20, "the hall never stops drawing");
        require(servers().traffic().connections == 1, "the game has not logged in");

        Samples percentages;
        double framesDrawn = 0;
        for (auto _ : state) {
            const double cpuBefore = game.cpuMilliseconds();
            const Stopwatch watch;
            framesDrawn += serveForASecond(game);
            percentages.add(100 * (game.cpuMilliseconds() - cpuBefore) / watch.milliseconds());
        }
        require(servers().traffic().connections == 1, "the game has ended");
        return {{"Still hall: frames drawn", framesDrawn, "frames", 0},
                {"Still hall: share of one core, with the JVM", percentages.median(), "%", 5}};
    }

private:
    /// Leaves a stored login whose hall opens without the sign-in panel, which glows.
    void signInForToday()
    {
        run(LoginScene::create());
        require(advanceUntil([this] { return isShown("day_1"); }), "no sign-in is offered");
        advance(1);
        tap("day_1");
        advance(1);
        restartClient();
    }

    /// Returns how many frames the game drew meanwhile.
    int serveForASecond(const ProbedProgram& game)
    {
        for (const Stopwatch watch; watch.milliseconds() < 1000;)
            servers().poll(5ms);
        return game.takeFrames();
    }
};

} // namespace

Measurements programMeasurements()
{
    return {{"program/start", 7, start}, measurement("program/still", 3, &StillScreen::hall)};
}
