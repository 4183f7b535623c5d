/*
 * Gives the offline tests the steps that they share: putting a position on the table, choosing and
 * throwing a die, waiting, and saving and loading a game through the dialogs. What the tests read
 * of the game's state comes from two singletons, the controller for the running game and the
 * record manager for the saved ones. A roll selects the die before it taps the current seat's.
 */
#pragma once

#include "Games/Ludo/Positions.h"
#include "Games/Ludo/board/LDChess.h"
#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Games/Ludo/offline/LDLocalGameController.h"
#include "Games/Ludo/offline/LDLocalRecordManager.h"
#include "Hall/lobby/HallScene.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

/// Plays offline Ludo as its players do, by taps.
class OfflineLudoTest : public GameTest {
protected:
    static const LDPosition& position() { return LDLocalGameController::getInstance()->position(); }
    static LDLocalRecordManager& records() { return *LDLocalRecordManager::getInstance(); }

    void play(const LDPosition& start)
    {
        // start.dice is not passed on, so a game begun here waits for a throw; dice lie ready just
        // in a game loaded from a record.
        run(LDGameSceneLocal::createLocal("", start.model, start.currId, true, start.players));
    }

    static void keep(const std::string& title, const LDPosition& game)
    {
        ASSERT_TRUE(
            records().addRecord(title, game.model, game.currId, game.dice.empty(), game.players, game.dice));
    }

    /// Taps, and waits for a panel to slide in or a scene to turn over.
    void open(std::string_view button)
    {
        tap(button);
        advance(0.5F);
    }

    void openRoomPanel()
    {
        run(HallScene::create());
        open("btn_ld_local");
    }

    void tapDie() { tap("seat_" + std::to_string(position().current().sitNum) + "/dice_bg"); }

    void startRoll(int die)
    {
        tap("force_" + std::to_string(die));
        tapDie();
    }

    void roll(int die)
    {
        startRoll(die);
        waitForPlayer();
    }

    void waitForPlayer()
    {
        // The budget of steps is shared by all waits of one test, and spending it fails this
        // method without ending the caller.
        while (position().phase == LDPhase::Roll || position().phase == LDPhase::Walk) {
            ASSERT_LT(++patienceSpent_, 100'000);
            step(0.1F);
        }
    }

    void openLeaveDialog()
    {
        tap("btn_setting");
        // Shorter than the wait in open, so that a roll or walk under way has not ended when the
        // dialog is up.
        advance(0.12F);
        tap("btn_exit");
        advance(0.12F);
    }

    void saveAndResume()
    {
        openLeaveDialog();
        open("btn_yes");
        ASSERT_TRUE(sceneAs<HallScene>());
        // Forgets what is in memory, so that the game must come back from the file.
        restart();
        openRoomPanel();
        open("btn_load");
        tap("list_node/bg");
        open("btn_load");
        ASSERT_TRUE(sceneAs<LDGameSceneLocal>());
    }

    LDChess& piece(int chessId) const { return node<LDChess>("chess_" + std::to_string(chessId)); }

    /// The row of dice at a seat, oldest first.
    std::vector<int> thrownDice(int seat) const
    {
        std::vector<int> values;
        for (const Handle<>& child : node("seat_" + std::to_string(seat)).children()) {
            if (child->name() == "thrown_die")
                values.push_back(child->tag());
        }
        return values;
    }

private:
    int patienceSpent_ = 0;
};
