#include "Games/Domino/scenes/DMGameSceneOnLine.h"
#include "Games/Domino/scenes/DMRoomSetScene.h"
#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Games/Ludo/offline/LDLocalGameController.h"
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
#include "storage/BackgroundWrites.h"
#include "storage/KeyValueStore.h"
#include "support/DominoPlayer.h"
#include "support/LiveTest.h"
#include "support/LudoPlayer.h"

#include <cxxabi.h>
#include <iomanip>
#include <sstream>
#include <unistd.h>
#include <unordered_map>

namespace {

/// The scenes of the tour, by which the slowest frame is told: the login, the hall, and then the games'.
const std::vector<std::string> SCENES{"LoginScene",   "HallScene",         "LDGameSceneLocal",
                                      "LDMatchScene", "LDGameSceneOnline", "DMRoomSetScene",
                                      "DMMatchScene", "DMGameSceneOnLine"};

/// An index into SCENES, or its size for another.
double sceneNumber(const engine::Scene* scene)
{
    if (!scene)
        return static_cast<double>(SCENES.size());
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(*scene).name(), nullptr, nullptr, nullptr), std::free);
    return static_cast<double>(std::ranges::find(SCENES, name ? name.get() : "") - SCENES.begin());
}

constexpr double FIRST_GAME_SCENE = 2;

std::string sceneName(double number)
{
    const auto index = static_cast<std::size_t>(number);
    return index < SCENES.size() ? SCENES[index] : "another scene";
}

/// By path, the bytes of each packaged picture that more than the cache holds now, decoded.
std::unordered_map<std::string, double> heldPictures()
{
    std::unordered_map<std::string, double> bytes;
    for (const auto& [texture, holders] : Texture::holdersNow()) {
        if (const TextureRef held = texture.lock(); held && holders > 1)
            bytes[held->path()] = 4 * held->size().width * held->size().height;
    }
    return bytes;
}

/// Plays by taps from the login scene to the results of offline Ludo and both online games, with real
/// drawing, sockets and sound, a sixtieth of a second at a time as the real program does.
class Tour : public LiveTest {
public:
    Tour()
    {
        setAudioPlayer(nullptr);
        Texture::decodeInBackground(true);
        Stage::setHasFramesToSpare(true);
        engine::writeInBackground(true);
        // The tour's own record of its frames is taken up, and touched, before the hall's peak is read, so
        // that it does not count as the game's growth.
        for (std::vector<double>* record : {&frames_, &scenes_}) {
            record->resize(FRAMES_FORESEEN);
            record->clear();
        }
    }
    ~Tour() override
    {
        engine::writeInBackground(false);
        TearDown();
        Stage::setHasFramesToSpare(false);
        Texture::decodeInBackground(false);
    }

    /// For every frame after the first its milliseconds and the number of its scene, then the megabytes
    /// of the pictures on the heaviest of the games' screens and the hall's, decoded, then the pictures
    /// decoded on the main thread, then the megabytes of the peak.
    std::vector<double> take()
    {
        run(LoginScene::create());
        display_.show();
        frame_ = {};
        const long decodedBefore = Texture::decodesOnMainThread();

        reach<HallScene>();
        hallPictures_ = heldPictures();
        const double peakInHall = peakMegabytes(getpid());
        playOfflineLudo();
        playLudo();
        playDomino();
        const double growth = peakMegabytes(getpid()) - peakInHall;

        std::vector<double> readings;
        for (std::size_t frame = 0; frame < frames_.size(); ++frame)
            readings.insert(readings.end(), {frames_[frame], scenes_[frame]});
        constexpr double bytesPerMegabyte = 1024 * 1024;
        readings.push_back(mostPictureBytes_ / bytesPerMegabyte);
        readings.push_back(static_cast<double>(Texture::decodesOnMainThread() - decodedBefore));
        readings.push_back(peakOfRealProgramInHall() + growth);
        require(!HasFailure(), "the game went wrong");
        return readings;
    }

private:
    /// The player's turns come no faster than a person would take them.
    static constexpr int FRAMES_BETWEEN_TAPS = 20;
    static constexpr double FRAME_MILLISECONDS = 1000 / 60.0;
    /// More than the tour's frames.
    static constexpr std::size_t FRAMES_FORESEEN = 64 * 1024;

    void TestBody() override {}

    /// A frame runs from here to here, less the servers' turn. The player's taps count towards it.
    void onFrame(float seconds) override
    {
        display_.show();
        frames_.push_back(std::exchange(handling_, 0) + frame_.milliseconds());
        scenes_.push_back(sceneNumber(stage().scene()));
        writeStoreBetweenFrames();
        notePictures();
        LiveTest::onFrame(seconds);
        // So that every run has the same frames. The workers have the host's sleep after the frame, and a
        // frame that asked for pictures must wait for them beyond it: as it would, if it then drew them.
        const Stopwatch decoding;
        Texture::awaitDecoding();
        handling_ +=
            std::max(0.0, decoding.milliseconds() - std::max(0.0, FRAME_MILLISECONDS - frames_.back()));
        writeStoreBetweenFrames(); // what the messages set, which the host would set in its frame
        frame_ = {};
    }

    /// As the host does once a frame is drawn, and as if the writes ended while the host sleeps, as the
    /// decoders are taken to keep up.
    static void writeStoreBetweenFrames()
    {
        engine::KeyValueStore::startWritingBetweenFrames();
        engine::store().flush();
        engine::awaitBackgroundWrites();
    }

    /// On the games' screens, with the hall's pictures counted beside them.
    void notePictures()
    {
        if (scenes_.back() < FIRST_GAME_SCENE)
            return;
        double bytes = 0;
        for (const auto& [path, pictureBytes] : hallPictures_)
            bytes += pictureBytes;
        for (const auto& [path, pictureBytes] : heldPictures())
            bytes += hallPictures_.contains(path) ? 0 : pictureBytes;
        mostPictureBytes_ = std::max(mostPictureBytes_, bytes);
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
        constexpr int mostFrames = 200'000;
        constexpr int settlingFrames = 60;
        for (int frames = 0; !isDone(); ++frames) {
            require(frames < mostFrames, "the run is stuck");
            if (frames % FRAMES_BETWEEN_TAPS == 0)
                act();
            step();
        }
        for (int settling = 0; settling < settlingFrames; ++settling)
            step();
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

    /// Two players at one screen, who always move their first piece that can move.
    void playOfflineLudo()
    {
        reachHall();
        tap("btn_ld_local");
        advance(0.5F);
        tap("btn_quick");
        tap("btn_start");
        reach<LDGameSceneLocal>();
        playUntil([this] { return isShown("btn_back"); },
                  [this] {
                      const LDPosition& position = LDLocalGameController::getInstance()->position();
                      if (position.phase == LDPhase::Throw) {
                          tap("seat_" + std::to_string(position.current().sitNum) + "/dice_bg");
                      } else if (position.phase == LDPhase::Choice) {
                          const LD_MOVE_DATA move = ludo::legalMoves(position).front();
                          tap("chess_" + std::to_string(move.chessId));
                          if (const Node* number = find("num_bar/num_" + std::to_string(move.num)))
                              tap(*number);
                      }
                  });
        tap("btn_back");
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
    /// The kind of scene that each frame began with.
    std::vector<double> scenes_;
    /// Those of heldPictures() once the hall is first shown.
    std::unordered_map<std::string, double> hallPictures_;
    /// The most bytes of pictures on a game's screen and in the hall together, decoded.
    double mostPictureBytes_ = 0;
};

/// Once it has drawn its picture: until then software GL has not loaded the compiler that it draws with.
double peakOfBareWindow()
{
    const ProbedProgram window = ProbedProgram::hostedBareWindow();
    require(window.awaitFrame(std::chrono::seconds(30)), "the bare window shows no picture");
    return window.peakMegabytes();
}

Figures bothGames(benchmark::State& state)
{
    Samples floors;
    Samples peaks;
    Samples pictures;
    std::vector<Samples> frames;
    std::vector<double> scenes;
    double mostDecodes = 0;
    for (auto _ : state) {
        std::vector<double> readings = inFreshProcess([] { return Tour().take(); });
        peaks.add(readings.back());
        readings.pop_back();
        mostDecodes = std::max(mostDecodes, readings.back());
        readings.pop_back();
        pictures.add(readings.back());
        readings.pop_back();
        floors.add(peakOfBareWindow());

        require(frames.empty() || 2 * frames.size() == readings.size(), "the runs differ");
        frames.resize(readings.size() / 2);
        scenes.resize(frames.size());
        for (std::size_t frame = 0; frame < frames.size(); ++frame) {
            frames[frame].add(readings[2 * frame]);
            scenes[frame] = readings[2 * frame + 1];
        }
    }

    // Every run is the same, so a frame that is slow in only one was held up by something else.
    const auto longest = std::ranges::max_element(frames, {}, &Samples::median);
    // Besides its pictures, the game holds its words, layouts, sounds and connections.
    constexpr double pictureShare = 1.5;
    std::ostringstream allowance;
    allowance << "at most the floor plus " << pictureShare << " times the " << std::fixed
              << std::setprecision(1) << pictures.median()
              << " MB of the pictures of the heaviest screen and the hall, decoded";
    return {
        {.name = "Both games: peak memory, with the JVM",
         .value = peaks.median(),
         .unit = "MB",
         .target = 1,
         .floor = floors.median(),
         .remark = "the real program in the hall, plus the growth from there of a run in process; the "
                   "floor is a window that has drawn one picture, in the same JVM with the game's library "
                   "loaded; " +
                   allowance.str(),
         .allowance = pictureShare * pictures.median()},
        {.name = "Both games: longest frame",
         .value = longest->median(),
         .unit = "ms",
         .target = 1000 / 60.0,
         .remark = "frame " + std::to_string(longest - frames.begin()) + " of " +
                   std::to_string(frames.size()) + ", in " + sceneName(scenes[longest - frames.begin()]) +
                   "; each frame a sixtieth of a second"},
        {.name = "Both games: pictures decoded on the main thread",
         .value = mostDecodes,
         .unit = "pictures",
         .target = 0,
         .remark = "once the first scene is shown; the most of any run"}};
}

} // namespace

Measurements tourMeasurements()
{
    return {{"tour", 3, bothGames}};
}
