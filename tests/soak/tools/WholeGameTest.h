#pragma once

#include "render/Texture.h"
#include "soak/Share.h"
#include "soak/tools/Chance.h"
#include "soak/tools/Wiretap.h"
#include "support/LiveTest.h"

#include <google/protobuf/stubs/logging.h>

/// A way to play, as the hall offers it.
struct GameKind {
    const char* name;
    /// What is tapped to get from the hall to the game, or to the search for its players.
    std::vector<const char*> buttons;
};

/// Offline and online Ludo and Domino take turns in it.
extern const std::vector<GameKind> ALL_GAMES;

/// The whole game over the stand-in servers, played by taps.
class WholeGameTest : public LiveTest {
protected:
    /// Frames may be long where nobody watches.
    static constexpr float LONG_FRAME = 0.25F;
    static constexpr float LONGEST_GAME_SECONDS = 4 * 3600;

    WholeGameTest() { restartServers(share().seed); }
    void onFrame(float seconds) override;
    void onRestart() override;

    /// Until the next restart, spares the decoding of pictures at each change of scene, which is half the
    /// cost of a long soak.
    void keepPicturesLoaded();

    /// Shows the first scene.
    void launch();
    /// Waits until the hall has come to rest, and closes what it has opened by itself.
    void settleInHall();
    void start(const GameKind& game);
    /// Takes the player's turns until the result shows. False if `seconds` pass first, or in the hall.
    bool playOn(float seconds);
    bool isAtTable() const;
    /// From the hall, through a whole game, back to the hall.
    void play(const GameKind& game);

    /// Lets time pass in long frames.
    void wait(float seconds);
    /// Has every node draw itself, which no frame of a test does otherwise.
    static void recordFrame();

    engine::Vec2 anyPoint();
    /// Something that a finger can reach, more likely one that has seldom been chosen; or null.
    engine::Node* anyControl();
    void tapAnyControl();
    void tapIfShown(std::string_view path);

    Chance chance{share().seed};
    Wiretap wiretap{address, share().seed};
    /// Whether the servers may refuse what the client asks.
    bool takesRefusals = false;

private:
    void takeTurn();
    void takeOfflineLudoTurn();
    void takeOnlineLudoTurn();
    bool isResultShown();

    std::map<std::string, int> timesChosen_;
    std::vector<engine::TextureRef> keptPictures_;
    /// Protobuf would complain of each text that is not UTF-8.
    google::protobuf::LogSilencer silencer_;
};
