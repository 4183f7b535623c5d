#include "Games/Domino/scenes/DMGameSceneOnLine.h"
#include "Games/Domino/scenes/DMRoomSetScene.h"
#include "Games/Ludo/online/LDGameSceneOnline.h"
#include "Hall/lobby/HallScene.h"
#include "Hall/login/LoginScene.h"
#include "Measurements.h"
#include "core/panels/GameResultPanel.h"
#include "harness/Display.h"
#include "harness/FreshProcess.h"
#include "harness/Memory.h"
#include "harness/ProbedProgram.h"
#include "harness/Samples.h"
#include "support/DominoPlayer.h"
#include "support/LiveTest.h"
#include "support/LudoPlayer.h"

#include <unistd.h>

namespace {

/// Plays by taps from the login scene to the results of both games, with real drawing, sockets and sound.
class Tour : public LiveTest {
public:
    Tour() { setAudioPlayer(nullptr); }
    ~Tour() override { TearDown(); }

    /// The milliseconds of every frame after the first, then the megabytes of the peak.
    std::vector<double> take()
    {
        run(LoginScene::create());
        display_.show();
        frame_ = {};

        reach<HallScene>();
        const double peakInHall = peakMegabytes(getpid());
        playLudo();
        playDomino();
        const double growth = peakMegabytes(getpid()) - peakInHall;

        std::vector<double> readings = frames_;
        readings.push_back(peakOfRealProgramInHall() + growth);
        require(!HasFailure(), "the game went wrong");
        return readings;
    }

private:
    /// Long strides keep the run short, and only put more work into each frame.
    static constexpr float STRIDE = 0.25F;

    void TestBody() override {}

    /// A frame runs from here to here, less the servers' turn. The player's taps count towards it.
    void onFrame(float seconds) override
    {
        display_.show();
        frames_.push_back(std::exchange(handling_, 0) + frame_.milliseconds());
        LiveTest::onFrame(seconds);
        frame_ = {};
    }

    bool runClientJobs() override
    {
        const Stopwatch watch;
        const bool hadJobs = LiveTest::runClientJobs();
        handling_ += hadJobs ? watch.milliseconds() : 0;
        return hadJobs;
    }

    void playUntil(
        const std::function<bool()>& isDone, const std::function<void()>& act = [] {})
    {
        constexpr int mostFrames = 20'000;
        for (int frames = 0; !isDone(); ++frames) {
            require(frames < mostFrames, "the run is stuck");
            act();
            step(STRIDE);
        }
        for (int settling = 0; settling < 4; ++settling)
            step(STRIDE);
    }

    template <class T>
    void reach()
    {
        playUntil([this] { return sceneAs<T>() && !stage().isChangingScene(); });
    }

    void playToTheResult(const std::function<void()>& act)
    {
        playUntil([this] { return !all<GameResultPanel>().empty(); }, act);
    }

    void reachHall()
    {
        reach<HallScene>();
        if (isShown("closeBtn"))
            tap("closeBtn"); // the daily sign-in
    }

    void playLudo()
    {
        reachHall();
        tap("btn_ld_4ren");
        advance(0.5F);
        tap("btn_quick");
        tap("btn_start");
        reach<LDGameSceneOnline>();
        playToTheResult([this] {
            const int me = player().getIdx();
            if (const auto* room = servers().ludo().roomOf<standin::LudoRoom>(me)) {
                if (const auto next = nextLudoTap(*room, room->seatOf(me), isShown("num_bar")); !next.empty())
                    tap(next);
            }
        });
    }

    void playDomino()
    {
        reachHall();
        tap("btn_dm_4ren");
        reach<DMRoomSetScene>();
        tap("btn_mode_1");
        tap("btn_start");
        reach<DMGameSceneOnLine>();
        DominoPlayer me(player().getIdx(), [this](Vec2 point) { tapAt(point); });
        playToTheResult([&] { me.takeTurn(sceneAs<DMGameSceneOnLine>()->table()); });
    }

    /// The real program cannot be tapped, but it gets as far as the hall by itself.
    double peakOfRealProgramInHall()
    {
        constexpr int framesToSettle = 120;
        restartClient();
        const ProbedProgram game = ProbedProgram::game(scratchFolder, address);
        const Stopwatch watch;
        // The sign-in panel glows, so frames keep coming.
        for (int frames = 0; frames < framesToSettle; servers().poll(std::chrono::milliseconds(5))) {
            require(watch.milliseconds() < 30'000, "the real program does not reach the hall");
            const int shown = game.takeFrames();
            frames += servers().traffic().connections > 0 ? shown : 0;
        }
        return game.peakMegabytes();
    }

    Display display_;
    Stopwatch frame_;
    /// What the client has spent on this frame's messages.
    double handling_ = 0;
    std::vector<double> frames_;
};

/// Once it has drawn its picture: until then software GL has not loaded the compiler that it draws with.
double peakOfBareWindow()
{
    const ProbedProgram window = ProbedProgram::bareWindow();
    require(window.awaitFrame(std::chrono::seconds(30)), "the bare window shows no picture");
    return window.peakMegabytes();
}

Figures bothGames(benchmark::State& state)
{
    Samples floors;
    Samples peaks;
    std::vector<Samples> frames;
    for (auto _ : state) {
        std::vector<double> readings = inFreshProcess([] { return Tour().take(); });
        peaks.add(readings.back());
        floors.add(peakOfBareWindow());

        readings.pop_back();
        require(frames.empty() || frames.size() == readings.size(), "the runs differ");
        frames.resize(readings.size());
        for (std::size_t frame = 0; frame < frames.size(); ++frame)
            frames[frame].add(readings[frame]);
    }

    // Every run is the same, so a frame that is slow in only one was held up by something else.
    const auto longest = std::ranges::max_element(frames, {}, &Samples::median);
    return {{"Both games: peak memory, with the JVM", peaks.median(), "MB", 2, floors.median(),
             "the real program in the hall, plus the growth from there of a run in process; "
             "the floor has drawn one picture"},
            {.name = "Both games: longest frame",
             .value = longest->median(),
             .unit = "ms",
             .target = 100,
             .remark = "frame " + std::to_string(longest - frames.begin()) + " of " +
                       std::to_string(frames.size())}};
}

} // namespace

Measurements tourMeasurements()
{
    return {{"tour", 3, bothGames}};
}
