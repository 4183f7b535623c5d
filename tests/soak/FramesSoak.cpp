/*
 * Records what the servers send during a visit to the hall, a Ludo game and a Domino game, and
 * then replays those frames to freshly built scenes with wrong ones mixed in. Each recording is
 * cut at its first frame at a table, so that the first scene and the table are attacked
 * separately. The recordings need the real servers and must be finished before `leaveTheServers`
 * puts `hall_` and `game_` in their place. One running figure of wrong frames decides when each
 * attack is over.
 */
#include "Games/Domino/scenes/DMMatchScene.h"
#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"
#include "Games/Ludo/online/LDMatchScene.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Hall/lobby/HallScene.h"
#include "Hall/login/LoginScene.h"
#include "Hall/utils/HallWSController.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "soak/tools/FrameMutator.h"
#include "soak/tools/Screens.h"
#include "soak/tools/WholeGameTest.h"
#include "support/FakeSockets.h"

namespace {

constexpr const char* WRONG_FRAMES = "mutated, truncated, repeated and reordered frames";
/// Some frames open a panel, and no player gets a pile of those.
constexpr int MOST_NEW_NODES = 1500;

struct Frame {
    std::string bytes;
    // Chooses both the connection on which the frame is replayed and the mutator that knows its
    // schema.
    bool isFromHall;
    // The state at the moment the frame was recorded; the first frame with it set begins the
    // table's script.
    bool isAtTable;
};

/// What the stand-in servers sent in one stretch of play.
struct Recording {
    std::vector<Frame> frames;
    // Taken at the end of the stretch, and given back to the player before each replay.
    HallPlayerInfo profile;
    /// Builds the scene in which the stretch began.
    std::function<Scene*()> firstScene;
    /// For the frames that are not the hall's.
    FrameMutator* gameMutator = nullptr;
};

/// Records real play, and then plays it to the real scenes again and again, gone wrong.
class FramesSoak : public WholeGameTest {
protected:
    // Leaves `firstScene` empty. The caller must set it before `assail`, because `begin` calls it.
    Recording recordVisitToHall()
    {
        return record([this] {
            launch();
            settleInHall();
            HallWSController::getInstance()->requestGoodsList();
            settleInHall();
        });
    }

    Recording recordLudo(int players, bool isQuick)
    {
        GameKind kind{"Ludo",
                      {players == 2 ? "btn_ld_2ren" : "btn_ld_4ren", isQuick ? "btn_quick" : "btn_classic",
                       "btn_start"}};
        Recording recording = recordGame(kind);
        // Points into this fixture, so a recording must not outlive the test.
        recording.gameMutator = &ludoMutator_;
        // Captures copies, since the scene is built long after this function has returned.
        recording.firstScene = [=] {
            return LDMatchScene::createWithInfo(STAKE, LDGAME_NUM{players},
                                                isQuick ? LDGAME_MODEL::QUICK : LDGAME_MODEL::CLASSIC, 0);
        };
        return recording;
    }

    Recording recordDomino(int players, bool isAllFive)
    {
        GameKind kind{"Domino",
                      {players == 2 ? "btn_dm_2ren" : "btn_dm_4ren", isAllFive ? "btn_mode_1" : "btn_mode_0",
                       "btn_start"}};
        Recording recording = recordGame(kind);
        recording.gameMutator = &dominoMutator_;
        recording.firstScene = [=] {
            return DMMatchScene::createWithInfo(
                STAKE, DMGAME_NUM{players}, isAllFive ? DMGAME_MODEL::ALL_FIVE : DMGAME_MODEL::DREW_GAME, 0);
        };
        return recording;
    }

    /// From here on the test plays the hall and the game servers itself.
    void leaveTheServers()
    {
        restartClient();
        keepPicturesLoaded();
        takesRefusals = true;
        sockets_.emplace(hall_, game_);
    }

    /// Sends `amount` wrong frames to the first scene of the recording, or to the table that follows it.
    void assail(const Recording& recording, bool atTable, long amount)
    {
        // Learns from the whole recording, including the part that this call does not attack.
        for (const Frame& frame : recording.frames)
            mutatorOf(recording, frame).learn(frame.bytes);
        // The figure runs on through all attacks, so the goal is relative: with 30 counted so far
        // and an `amount` of 150, it is 180.
        const long goal = count(WRONG_FRAMES, 0) + amount;
        // A single pass may end early because the scene changed or the script ran out, so passes
        // are repeated until the goal is met.
        while (count(WRONG_FRAMES, 0) < goal && !HasFailure()) {
            begin(recording);
            const auto table = std::ranges::find_if(recording.frames, &Frame::isAtTable);
            // The frames before the table are sent unharmed here, because a table cannot be
            // entered without them.
            if (atTable)
                reachTable({recording.frames.begin(), table});
            playWrongly(recording,
                        atTable ? std::span(table, recording.frames.end())
                                : std::span(recording.frames.begin(), table),
                        goal);
        }
    }

private:
    static constexpr int STAKE = 500;

    Recording record(const std::function<void()>& stretch)
    {
        Recording recording;
        wiretap.onFrame = [&](const std::string& url, std::string_view frame) {
            recording.frames.push_back({std::string(frame),
                                        url.ends_with(':' + std::to_string(HallWSController::PORT)),
                                        isAtTable()});
        };
        stretch();
        // The callback refers to the local `recording`, so it must be gone before this function
        // returns.
        wiretap.onFrame = {};
        recording.profile = player().getPlayerInfo();
        return recording;
    }

    Recording recordGame(const GameKind& kind)
    {
        // Starting up and settling happen before the recording, which therefore begins in the
        // hall, with the taps that start the game.
        restartClient();
        launch();
        settleInHall();
        return record([&] {
            start(kind);
            playOn(share().amount ? LONGEST_GAME_SECONDS : 40);
        });
    }

    void begin(const Recording& recording)
    {
        // An empty scene first takes the place of the one from the last pass. Then the recorded
        // profile undoes whatever wrong frames did to the player, and the hall is connected before
        // the first scene is built.
        run(make<Scene>());
        player().setInfo(recording.profile.idx, "token");
        player().setPlayerInfo(recording.profile);
        HallWSController::getInstance()->login(recording.profile.idx, "token");
        hall_.accept();
        hall_.clear();
        game_.clear();
        run(recording.firstScene());
    }

    void reachTable(std::span<const Frame> matching)
    {
        for (const Frame& frame : matching) {
            push(frame, frame.bytes);
            step();
        }
        // After the last frame the scene gets up to 41 long frames to bring up the table.
        for (int frames = 0; !isAtTable(); ++frames) {
            if (frames > 40)
                throw std::runtime_error("the recording does not lead to a table");
            step(LONG_FRAME);
        }
    }

    /// Goes through `script` until the scene has changed. How much goes wrong differs from time to time, so
    /// that late stages of a game are also reached in good order.
    void playWrongly(const Recording& recording, std::span<const Frame> script, long goal)
    {
        const Handle<Scene> scene = handleOf(*stage().scene());
        const std::string figure = "of them to " + kindOf(*scene);
        const int mostNodes = Node::liveCount() + MOST_NEW_NODES;
        // One pass in three starts in good order: if this gives 25, the frames 0 to 24 go out with
        // nothing wrong before them.
        const std::size_t firstWrong = chance.oneIn(3) ? chance.below(script.size()) : 0;
        // A short script has few places for wrong frames, so up to 100 may go before each right
        // one. For a longer script the limit is drawn once per pass.
        const int mostWrongInARow = script.size() < 20 ? 100 : chance.pick({2, 8, 40});

        for (std::size_t at = 0; at < script.size(); ++at) {
            for (int wrong = at < firstWrong ? 0 : chance.below(mostWrongInARow + 1); wrong > 0; --wrong) {
                // Checked before each wrong frame, as any earlier frame may have replaced the
                // scene for which the rest of the script was meant.
                if (stage().scene() != scene.get() || Node::liveCount() > mostNodes ||
                    count(WRONG_FRAMES, 0) >= goal)
                    return wait(1);
                // Only frames that reached a connection count towards the goal.
                if (pushWrongFrame(recording, script, at)) {
                    count(WRONG_FRAMES);
                    count(figure);
                }
                liveOn();
            }
            push(script[at], script[at].bytes);
            liveOn();
        }
    }

    // Of ten equal chances, one repeats the due frame early, one sends a frame out of order, one
    // cuts the due frame short, two invent a frame, two mutate a frame from anywhere in the script
    // and three mutate the due one.
    bool pushWrongFrame(const Recording& recording, std::span<const Frame> script, std::size_t at)
    {
        const Frame& due = script[at];
        const Frame& any = chance.pick(script);
        switch (chance.below(10)) {
        case 0:
            return push(due, due.bytes);
        case 1:
            return push(any, any.bytes);
        case 2:
            // The length drawn is below the full size, so at least one byte is missing: 8 bytes
            // leave 0 to 7.
            return push(due, due.bytes.substr(0, chance.below(due.bytes.size())));
        case 3:
        case 4:
            return push(any, mutatorOf(recording, any).invented());
        case 5:
        case 6:
            return push(any, mutatorOf(recording, any).mutated(any.bytes));
        default:
            return push(due, mutatorOf(recording, due).mutated(due.bytes));
        }
    }

    /// Sends `bytes` the way that `original` came; false if that connection is not there.
    bool push(const Frame& original, const std::string& bytes)
    {
        FakeServer& server = original.isFromHall ? hall_ : game_;
        if (!server.isConnected())
            return false;
        server.pushBytes(bytes);
        return true;
    }

    /// Now and then time passes, the screen is drawn or the player taps something.
    void liveOn()
    {
        // As time passes on only about one call in sixteen, many frames arrive within a single
        // frame of the game.
        if (chance.oneIn(16))
            step(chance.pick({FRAME, LONG_FRAME}));
        if (chance.oneIn(128))
            recordFrame();
        if (chance.oneIn(256))
            tapAnyControl();
    }

    FrameMutator& mutatorOf(const Recording& recording, const Frame& frame)
    {
        return frame.isFromHall ? hallMutator_ : *recording.gameMutator;
    }

    // Each `LoginResponse` merely leads to the descriptor of its whole schema file.
    FrameMutator hallMutator_{*::LoginResponse::descriptor()->file(), chance};
    FrameMutator ludoMutator_{*ChessGame::LoginResponse::descriptor()->file(), chance};
    FrameMutator dominoMutator_{*ClientDomino::LoginResponse::descriptor()->file(), chance};
    FakeServer hall_;
    FakeServer game_;
    // Declared after the two servers it is given, and so destroyed before them.
    std::optional<FakeSockets> sockets_;
};

} // namespace

TEST_F(FramesSoak, NoFrameOfAServerBreaksAScene)
{
    // The two lowest bits of the seed choose players and mode, so four seeds in a row cover all
    // four pairs: 1 gives two players and the other mode, 2 gives four players without it.
    const int players = share().seed % 2 ? 2 : 4;
    const bool isOtherMode = share().seed / 2 % 2 == 0;
    Recording login = recordVisitToHall();
    login.firstScene = LoginScene::create;
    Recording hall = login;
    hall.firstScene = HallScene::create;
    const Recording ludo = recordLudo(players, isOtherMode);
    const Recording domino = recordDomino(players, isOtherMode);
    leaveTheServers();

    // The tables have the most to get wrong, and the login builds a hall for each frame that it accepts.
    const long hundredth = share().amount.value_or(3000) / 100;
    // The shares add up to 100: 1 + 5 + 2 * (5 + 42). For 3000 frames that is 30, 150, and for
    // each game 150 and 1260.
    assail(login, false, hundredth);
    assail(hall, false, 5 * hundredth);
    for (const Recording* game : {&ludo, &domino}) {
        assail(*game, false, 5 * hundredth);
        assail(*game, true, 42 * hundredth);
    }
}
