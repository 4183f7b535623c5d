#include "soak/tools/WholeGameTest.h"

#include "Games/Domino/scenes/DMGameSceneOnLine.h"
#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Games/Ludo/offline/LDLocalGameController.h"
#include "Games/Ludo/online/LDGameSceneOnline.h"
#include "Hall/lobby/HallScene.h"
#include "Hall/login/LoginScene.h"
#include "core/panels/GameResultPanel.h"
#include "render/DrawList.h"
#include "soak/tools/Screens.h"
#include "storage/Files.h"
#include "support/DominoPlayer.h"
#include "support/LudoPlayer.h"

// The buttons are tapped from left to right, so the one that opens a choice stands before the
// choice and "btn_start" comes last. An option without a button, such as Classic, is left as the
// game offers it.
const std::vector<GameKind> ALL_GAMES{
    {"offline Ludo, Quick, 2 players", {"btn_ld_local", "btn_quick", "btn_start"}},
    {"online Ludo, Quick, 2 players", {"btn_ld_2ren", "btn_quick", "btn_start"}},
    {"Domino, All Five, 2 players", {"btn_dm_2ren", "btn_mode_1", "btn_start"}},
    {"Domino, Draw, 4 players", {"btn_dm_4ren", "btn_mode_0", "btn_start"}},
    {"offline Ludo, Classic, 3 players", {"btn_ld_local", "btn_num3", "btn_start"}},
    {"online Ludo, Classic, 2 players", {"btn_ld_2ren", "btn_start"}},
    {"Domino, Draw, 2 players", {"btn_dm_2ren", "btn_mode_0", "btn_start"}},
    {"online Ludo, Quick, 4 players", {"btn_ld_4ren", "btn_quick", "btn_start"}},
    {"offline Ludo, Quick, 4 players", {"btn_ld_local", "btn_quick", "btn_num4", "btn_start"}},
    {"Domino, All Five, 4 players", {"btn_dm_4ren", "btn_mode_1", "btn_start"}},
    {"online Ludo, Classic, 4 players", {"btn_ld_4ren", "btn_start"}},
};

namespace {

/// The same for a control each time its screen is built, and for all the rows of a list.
std::string identityOf(const Node& control)
{
    // Joins the names from the control up to the root, with the class standing in where a node has
    // no name: "btn_start" in an unnamed HallScene gives "btn_startHallScene". No address or index
    // goes in, so rebuilt screens and equally named rows share one count.
    std::string identity;
    for (const Node* node = &control; node; node = node->parent())
        identity += node->name().empty() ? kindOf(*node) : node->name();
    return identity;
}

} // namespace

void WholeGameTest::onFrame(float seconds)
{
    LiveTest::onFrame(seconds);
    // Follows the base's frame, so an answer that falls due now is delivered after that frame has
    // run. Refusals are collected last and so include those that this delivery brought.
    wiretap.advance(seconds);
    if (takesRefusals)
        servers().takeRefusals();
}

void WholeGameTest::onRestart()
{
    // What still waits belongs to the run that is ending, so it is dropped before the base
    // restarts the game.
    wiretap.clear();
    keptPictures_.clear();
    LiveTest::onRestart();
}

void WholeGameTest::keepPicturesLoaded()
{
    // With no amount to soak, the walk over the whole package would cost time for nothing.
    if (!share().amount)
        return;
    const std::filesystem::path package = packagedPath("Config").parent_path();
    for (const auto& file : std::filesystem::recursive_directory_iterator(package)) {
        // The path is made relative to the package before loading. Holding the returned reference
        // is what keeps the picture loaded until onRestart lets it go.
        if (file.path().extension() == ".png")
            keptPictures_.push_back(Texture::load(file.path().lexically_relative(package)));
    }
}

void WholeGameTest::launch()
{
    run(LoginScene::create());
}

void WholeGameTest::settleInHall()
{
    wait(4);
    if (!sceneAs<HallScene>())
        throw std::runtime_error("the hall does not show, but " + kindOf(*stage().scene()));
    for (PanelView* panel : all<PanelView>())
        panel->removeFromParent();
    recordFrame();
    step();
}

void WholeGameTest::start(const GameKind& game)
{
    for (const char* button : game.buttons) {
        // Each wait is six long frames, time for the tap to open what holds the next button.
        tap(button);
        wait(1.5F);
    }
}

void WholeGameTest::play(const GameKind& game)
{
    start(game);
    if (!playOn(LONGEST_GAME_SECONDS))
        throw std::runtime_error(std::string("no result in ") + game.name);
    wait(1);
    recordFrame();
    // The offline table names its way out differently from the online ones.
    tap(sceneAs<LDGameSceneLocal>() ? "btn_back" : "backBtn");
    settleInHall();
}

bool WholeGameTest::playOn(float seconds)
{
    // Reaching the hall ends the loop as well, since there is no turn to take there. At 0.25
    // seconds a step, the longest game allows 57600 turns.
    for (float played = 0; played < seconds && !sceneAs<HallScene>(); played += LONG_FRAME) {
        if (isResultShown())
            return true;
        takeTurn();
        step(LONG_FRAME);
        if (chance.oneIn(64))
            recordFrame();
    }
    return false;
}

bool WholeGameTest::isAtTable() const
{
    return sceneAs<LDGameSceneLocal>() || sceneAs<LDGameSceneOnline>() || sceneAs<DMGameSceneOnLine>();
}

bool WholeGameTest::isResultShown()
{
    // An offline game has no room on the servers, so its end is read from the local controller.
    if (sceneAs<LDGameSceneLocal>())
        return LDLocalGameController::getInstance()->position().phase == LDPhase::Over;
    const auto* room = sceneAs<LDGameSceneOnline>() ? servers().ludo().roomOf(player().getIdx())
                                                    : servers().domino().roomOf(player().getIdx());
    // The panel alone is not enough: while the room exists, it must be settled too. A room that is
    // already gone counts as settled.
    return (!room || room->isSettled()) && !all<GameResultPanel>().empty();
}

void WholeGameTest::takeTurn()
{
    if (sceneAs<LDGameSceneLocal>())
        takeOfflineLudoTurn();
    else if (sceneAs<LDGameSceneOnline>())
        takeOnlineLudoTurn();
    else if (const auto* domino = sceneAs<DMGameSceneOnLine>())
        DominoPlayer(
            player().getIdx(), [this](Vec2 point) { tapAt(point); }, chance.bits())
            .takeTurn(domino->table());
}

void WholeGameTest::takeOnlineLudoTurn()
{
    const auto* room = servers().ludo().roomOf<standin::LudoRoom>(player().getIdx());
    // Without a room on the server there is nothing to go by, so the turn passes without a tap.
    if (!room)
        return;
    const int seat = room->seatOf(player().getIdx());
    // An empty path means that nothing is to be tapped now. When the number bar is open, the path
    // is asked for again with the last argument true, so that the tap goes to the bar and not to
    // the piece behind it.
    if (const std::string target = nextLudoTap(*room, seat, false); !target.empty())
        tapIfShown(isShown("num_bar") ? nextLudoTap(*room, seat, true) : target);
}

void WholeGameTest::tapIfShown(std::string_view path)
{
    if (const Node* target = find(path))
        tap(*target);
}

void WholeGameTest::takeOfflineLudoTurn()
{
    const LDPosition& position = LDLocalGameController::getInstance()->position();
    if (position.phase == LDPhase::Throw) {
        tap("seat_" + std::to_string(position.current().sitNum) + "/dice_bg");
    } else if (position.phase == LDPhase::Choice) {
        const std::vector<LD_MOVE_DATA> moves = ludo::legalMoves(position);
        // One draw settles both piece and number, so the two taps below belong to the same legal
        // move. The bar does not have to open, hence the tap that puts up with its absence.
        const LD_MOVE_DATA move = chance.pick(moves);
        tap("chess_" + std::to_string(move.chessId));
        tapIfShown("num_bar/num_" + std::to_string(move.num));
    }
}

void WholeGameTest::wait(float seconds)
{
    // Rounds up to whole frames: wait(1.1F) takes five steps, which is 1.25 seconds.
    for (; seconds > 0; seconds -= LONG_FRAME)
        step(LONG_FRAME);
}

void WholeGameTest::recordFrame()
{
    DrawList list;
    stage().record(list);
}

Vec2 WholeGameTest::anyPoint()
{
    // Braces fix the order of evaluation, so the width is drawn before the height and a seed gives
    // the same point with every compiler.
    return {chance.between(0, visibleSize().width), chance.between(0, visibleSize().height)};
}

Node* WholeGameTest::anyControl()
{
    // Sorted by use times a random factor, lowest first. A control chosen three times that draws
    // 0.5 weighs (3 + 1) * 0.5 = 2 and comes after a new one that draws 0.9. Without the + 1, all
    // unused controls would weigh 0 and lose their random order.
    std::multimap<float, Node*> byWear;
    for (Node* each : all<Node>()) {
        if (each->touchListener() && each->isShown() &&
            Rect::of(visibleSize()).contains(each->worldBounds().centre()))
            byWear.emplace(static_cast<float>(timesChosen_[identityOf(*each)] + 1) * chance.between(0, 1),
                           each);
    }
    // Whether a finger gets through is tested in order of wear and only until one passes. Just the
    // control handed out has its count raised.
    for (const auto& [wear, control] : byWear) {
        if (isReachable(*control)) {
            ++timesChosen_[identityOf(*control)];
            return control;
        }
    }
    return nullptr;
}

void WholeGameTest::tapAnyControl()
{
    const Node* control = anyControl();
    // With no control in reach, a random point is tapped, so the caller makes a move either way.
    tapAt(control ? control->worldBounds().centre() : anyPoint());
}
