/*
 * Measures the time of single frames in scenes of the game and in one artificial crowd of sprites.
 * Each class extends a test fixture, brings its scene into the state of interest, and then takes
 * one sample per turn of the benchmark loop. Only what stands inside `meter.sample` is timed, so
 * setting up and restarting a scene stay outside it. After the loop comes a screenshot, and the
 * meter's results are returned as figures together with their limits. `frameMeasurements` lists
 * them all under their names.
 */
#include "Games/Domino/DMTableTest.h"
#include "Games/Ludo/offline/OfflineLudoTest.h"
#include "Games/Ludo/online/LDGameSceneOnline.h"
#include "Games/Ludo/online/LDMatchScene.h"
#include "Hall/login/CountrySelectPanel.h"
#include "Hall/login/LoginScene.h"
#include "Hall/social/HallSocialPanel.h"
#include "Hall/social/SocialFriendCell.h"
#include "Measurements.h"
#include "core/account/BuiltInAvatars.h"
#include "harness/FrameMeter.h"
#include "support/LiveTest.h"
#include "support/LudoPlayer.h"

#include <random>

namespace {

constexpr int FRAMES = 300;
constexpr double TABLE_FLOORS = 1.5;
constexpr double LIST_FLOORS = 2;
/// What the recording and the GL submission may each take of a table's frame.
constexpr double TABLE_OWN_CODE_MS = 0.3;
/// A crowd of moving sprites is no scene of the game, and may take more.
constexpr double SPRITE_FLOORS = 2.5;
constexpr double SPRITE_OWN_CODE_MS = 1;

// The defaults are the limits for a game table; the sprite crowd passes its own, and the lists
// take only the first two figures, in `scroll`.
Figures frameFigures(const FrameMeter& meter, const std::string& name, double floors = TABLE_FLOORS,
                     double ownCodeMs = TABLE_OWN_CODE_MS)
{
    return {meter.wholeFrame(name, floors), meter.wholeRedraw(name, floors), meter.recording(name, ownCodeMs),
            meter.submission(name, ownCodeMs)};
}

class SpriteFrames : public StageTest {
public:
    Figures crowd(benchmark::State& state)
    {
        Scene& scene = run(make<Scene>());
        scene.add<Sprite>("Hall/ui/main/bg_hall.png").setPosition(safeArea().centre());
        for (int sprite = 0; sprite < 200; ++sprite)
            wander(scene.add<Sprite>(SPRITE_FILE));
        for (int label = 0; label < 30; ++label)
            scene.add<Label>("Player " + std::to_string(label), 28.0F).setPosition(anywhere());

        FrameMeter meter;
        for (auto _ : state)
            meter.sample([this] { step(); });
        screenshot("bench_sprites");
        return frameFigures(meter, "200 sprites, 30 labels", SPRITE_FLOORS, SPRITE_OWN_CODE_MS);
    }

private:
    static constexpr const char* SPRITE_FILE = "Common/ui/icon_coin.png";

    Vec2 anywhere()
    {
        // Leaves a margin of 5% on each side: in an area 1000 wide, x runs from 50 to 950.
        std::uniform_real_distribution<float> share(0.05F, 0.95F);
        return {share(luck_) * safeArea().width, share(luck_) * safeArea().height};
    }

    void wander(Node& sprite)
    {
        const Vec2 home = anywhere();
        sprite.setPosition(home);
        // Both ends are drawn once, when the action is built, so a sprite swings between the same
        // two points. A round takes 4 seconds and ends at home, where the next begins without a
        // jump.
        sprite.runAction(act::repeatForever(act::sequence(act::moveTo(2, anywhere()), act::moveTo(2, home))));
    }

    // Seeded by default, so each run draws the same sequence and places the same crowd.
    std::mt19937 luck_;
};

class OfflineLudoFrames : public OfflineLudoTest {
public:
    Figures walk(benchmark::State& state)
    {
        FrameMeter meter;
        for (auto _ : state) {
            // A walk is shorter than the measurement may be, so a new one is started whenever the
            // phase has changed. This happens before the sample and does not count. The scene is
            // checked first, since on the first turn there is none to ask for a position.
            if (!sceneAs<LDGameSceneLocal>() || position().phase != LDPhase::Walk)
                startWalk();
            meter.sample([this] { step(); });
        }
        screenshot("bench_offline_ludo");
        return frameFigures(meter, "Offline Ludo, a piece walking");
    }

private:
    void startWalk()
    {
        // Each restart uses the same position and the same roll, so that the samples of different
        // walks can be compared.
        play(positionOf(4, {{101, {0, 12}}, {201, {1, 12}}, {301, {2, 12}}, {401, {3, 12}}}));
        startRoll(5);
        require(advanceUntil([] { return position().phase == LDPhase::Walk; }), "no piece walks");
    }
};

class OnlineLudoFrames : public LiveTest {
public:
    Figures walk(benchmark::State& state)
    {
        sitDown();
        FrameMeter meter;
        for (auto _ : state) {
            playUntilAPieceWalks();
            // The servers are not part of the frame.
            onFrame(FRAME);
            // Steps the stage directly, whereas the other scenes time the fixture's `step`;
            // `onFrame` has already run, outside the sample.
            meter.sample([] { stage().step(FRAME); });
        }
        screenshot("bench_online_ludo");
        return frameFigures(meter, "Online Ludo, a piece walking");
    }

private:
    void sitDown()
    {
        logIn();
        run(LDMatchScene::createWithInfo(500, LDGAME_NUM::FOUR, LDGAME_MODEL::CLASSIC, 0));
        // Waits for the end of the scene change as well, so that the transition does not get into
        // the samples.
        require(advanceUntil([this] { return sceneAs<LDGameSceneOnline>() && !stage().isChangingScene(); }),
                "no table is found");
    }

    void playUntilAPieceWalks()
    {
        const int me = player().getIdx();
        const auto* room = servers().ludo().roomOf<standin::LudoRoom>(me);
        require(room != nullptr, "the player is in no room");
        // Asked again and again by `advanceUntil`, this both plays and checks: it taps whatever
        // the room expects of the player next, if anything, and then reports whether a piece
        // walks.
        const auto walksOrElseTap = [&] {
            if (const auto next = nextLudoTap(*room, room->seatOf(me), isShown("num_bar")); !next.empty())
                tap(next);
            return room->position().phase == LDPhase::Walk;
        };
        require(advanceUntil(walksOrElseTap, 300), "no piece walks");
    }
};

class DominoFrames : public DMTableTest {
public:
    Figures longLine(benchmark::State& state)
    {
        sitDown(DMGAME_MODEL::DREW_GAME, DMGAME_NUM::FOUR);
        // The line is finished before the meter exists, so the samples show a full table and not
        // the laying of tiles.
        layLine();
        turnOf(TOP_ID);

        FrameMeter meter;
        for (auto _ : state)
            meter.sample([this] { step(); });
        screenshot("bench_domino");
        return frameFigures(meter, "Domino, 24 tiles laid");
    }

private:
    /// Deals the whole set in the order in which it makes one line, and has all but a tile each played.
    void layLine()
    {
        constexpr std::array seats{MY_ID, RIGHT_ID, TOP_ID, LEFT_ID};
        // Each pair of neighbouring digits is a tile: "66", "65", "55" and so on. A tile thus
        // begins with the number on which the last one ended, and 29 digits give the 28 tiles of a
        // double-six set, each once.
        constexpr std::string_view pips = "66554433221100246135036251406";
        constexpr std::size_t laid = 24;
        Tiles line;
        std::map<int, Tiles> hands;
        for (std::size_t at = 0; at + 1 < pips.size(); ++at) {
            // `tile` is given the higher number first, so the pair "02" becomes `tile(2, 0)`.
            const auto [low, high] = std::minmax(pips[at], pips[at + 1]);
            line.push_back(tile(high - '0', low - '0'));
            // Dealt round the table in playing order: tile 5 goes to seat 5 % 4 = 1. Each seat
            // gets 28 / 4 = 7 tiles and finds its next one playable when its turn comes.
            hands[seats[at % seats.size()]].push_back(line.back());
        }
        deal(hands);
        advance(1);
        // The same remainder picks the seat here, so `line[at]` is in the hand of the seat that
        // plays it. 24 tiles are 6 for each seat, which leaves 7 - 6 = 1.
        for (std::size_t at = 0; at < laid; ++at) {
            play(seats[at % seats.size()], line[at]);
            advance(1);
        }
        // Catches a play that was refused: the own hand would then hold more than one tile.
        require(table().handOf(MY_ID)->tiles().size() == 1, "the tiles were not laid");
    }
};

class ListFrames : public GameTest {
public:
    Figures countries(benchmark::State& state)
    {
        run(LoginScene::create());
        show(CountrySelectPanel::createPanel(), 100);
        advance(1);
        return scroll(state, *all<ListView>().at(0), "Country chooser scrolling");
    }

    Figures friends(benchmark::State& state)
    {
        constexpr int FRIEND_COUNT = 5000;
        std::vector<FriendInfo> friends;
        friends.reserve(FRIEND_COUNT);
        for (int id = 0; id < FRIEND_COUNT; ++id) {
            // The avatar numbers run from 1 to `BUILT_IN_COUNT` and begin again; the last field is
            // true for even ids.
            friends.push_back({id, avatars::addressOf(1 + id % avatars::BUILT_IN_COUNT),
                               "Friend " + std::to_string(id), id % 2 == 0});
        }
        run(HallScene::create());
        tap("tab_friends");
        advance(1);
        all<HallSocialPanel>().at(0)->loadGameFriendList(friends);

        TableView& list = *all<TableView>().at(0);
        Figures figures = scroll(state, list, "5,000 friends scrolling");
        const auto rows = all<SocialFriendCell>();
        // A row may show in part at either end.
        const double inView = std::ceil(list.size().height / rows.at(0)->size().height) + 1;
        figures.push_back({"5,000 friends: rows held", static_cast<double>(rows.size()), "rows", inView});
        return figures;
    }

private:
    /// One long, brisk drag, which brings new rows into view all the time.
    Figures scroll(benchmark::State& state, const ScrollView& list, const std::string& name)
    {
        constexpr float pointsPerFrame = 23.3F;
        Vec2 finger = list.worldBounds().centre();
        // The finger goes down once and is not lifted, so the loop is a single drag without a
        // fling. After 100 frames it has moved 2,330 points, so the content must be long enough to
        // keep scrolling.
        stage().touchBegan(finger);

        FrameMeter meter;
        for (auto _ : state) {
            // The touch is inside the sample, because the list's answer to it, such as filling new
            // rows, is part of the cost of scrolling.
            meter.sample([&] {
                finger.y += pointsPerFrame;
                stage().touchMoved(finger);
                step();
            });
        }
        screenshot("bench_" + name);
        return {meter.wholeFrame(name, LIST_FLOORS), meter.wholeRedraw(name, LIST_FLOORS)};
    }
};

} // namespace

Measurements frameMeasurements()
{
    // Each entry names a fixture's method by pointer, so a new scene needs a method that takes the
    // state and returns `Figures`, and a line here.
    return {measurement("frame/sprites", FRAMES, &SpriteFrames::crowd),
            measurement("frame/offline-ludo", FRAMES, &OfflineLudoFrames::walk),
            measurement("frame/online-ludo", FRAMES, &OnlineLudoFrames::walk),
            measurement("frame/domino", FRAMES, &DominoFrames::longLine),
            measurement("frame/countries", FRAMES, &ListFrames::countries),
            measurement("frame/friends", FRAMES, &ListFrames::friends)};
}
