/*
 * Damages saved Ludo games and checks that the game copes with them. `soundFiles` has the game
 * write undamaged lists, and each round installs a mutated copy of one, reads it through the
 * record manager and plays on by the rules whatever still counts as playable. At intervals the
 * same file is also opened through the screens. Two player ids take turns, which makes the manager
 * read the file again.
 */
#include "Games/Ludo/Positions.h"
#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Games/Ludo/offline/LDLocalRecordManager.h"
#include "Hall/lobby/HallScene.h"
#include "soak/tools/Mutations.h"
#include "soak/tools/WholeGameTest.h"
#include "storage/Files.h"

#include <fstream>

namespace {

constexpr int FILES_PER_VISIT_TO_THE_LIST = 200;
constexpr int TURNS_AFTER_RESUMING = 8;

class SavedGamesSoak : public WholeGameTest {
protected:
    static LDLocalRecordManager& records() { return *LDLocalRecordManager::getInstance(); }

    // Throws dice and picks legal moves at random, and stops early once the game is over.
    LDPosition playedOn(LDPosition game, int turns)
    {
        for (; turns > 0 && game.phase != LDPhase::Over; --turns) {
            const std::vector<LD_MOVE_DATA> moves = ludo::legalMoves(game);
            game = ludo::settle(game.phase == LDPhase::Throw
                                    ? ludo::throwDie(game, 1 + chance.below(6)).position
                                    : ludo::chooseMove(game, chance.pick(moves)).position);
        }
        return game;
    }

    /// What the game itself writes, for games of every kind at every stage.
    std::vector<Value> soundFiles()
    {
        std::vector<Value> files;
        for (int i = 0; i < 12; ++i) {
            // The remainders by 2 and 3 pair both modes with 2, 3 and 4 players, so twelve rounds
            // make each of the six pairs twice.
            const auto model = i % 2 ? LDGAME_MODEL::QUICK : LDGAME_MODEL::CLASSIC;
            const LDPosition game = playedOn(positionOf(2 + i % 3, {}, model), chance.below(400));
            // Must come before the record is added, so that each list holds one game only.
            becomeSomeoneElse();
            EXPECT_TRUE(records().addRecord("Sunday", model, game.currId, game.dice.empty(), game.players,
                                            game.dice));
            files.push_back(records().getRecordList());
        }
        return files;
    }

    /// The saved games are read anew when the account changes.
    static void becomeSomeoneElse()
    {
        std::filesystem::remove(fileOfPlayer());
        // Flips the lowest bit, so ids 6 and 7 alternate.
        player().setId(player().getIdx() ^ 1);
        records().getRecordList();
    }

    static void install(const std::string& content)
    {
        // For player 6, this deletes the file of 6 and has the list of 7 read. Going back to 6
        // without reading leaves the new file to be picked up by the next `getRecordList`.
        becomeSomeoneElse();
        player().setId(player().getIdx() ^ 1);
        std::ofstream(fileOfPlayer(), std::ios::binary) << content;
    }

    static std::filesystem::path fileOfPlayer()
    {
        return writablePath(std::to_string(player().getIdx()) + ".txt");
    }

    void resumeByTheRules(const LDSavedGame& saved)
    {
        LDPosition game{.players = saved.playersByIdx(), .model = saved.mode, .currId = saved.currId};
        game.dice = game.current().dicNumVec;
        playedOn(ludo::settle(ludo::start(game, saved.isThrow).position), TURNS_AFTER_RESUMING);
        count("of them still playable, and played on");
    }

    void resumeByTaps()
    {
        run(HallScene::create());
        start({.buttons = {"btn_ld_local", "btn_load"}});
        wait(0.5F);
        recordFrame();
        count("of them listed on the screen");
        if (!isShown("list_node/bg"))
            return;

        start({.buttons = {"list_node/bg", "btn_load"}});
        wait(0.5F);
        // An entry that does not open the board is deleted from the list instead.
        if (!sceneAs<LDGameSceneLocal>())
            return tap("btn_delete");
        playOn(15);
        count("of them resumed on the board");
    }
};

} // namespace

TEST_F(SavedGamesSoak, NoDamageToTheFileBreaksTheGame)
{
    keepPicturesLoaded();
    takesRefusals = true; // The servers know neither of the two players.
    const std::vector<Value> files = soundFiles();
    for (long i = 0; i < share().amount.value_or(800) && !HasFailure(); ++i) {
        install(mutatedJson(chance.pick(files), chance));
        count("mutated files");
        for (const auto& [key, record] : records().getRecordList().asDictionary()) {
            if (const LDSavedGame saved = LDSavedGame::fromValue(record); saved.isPlayable())
                resumeByTheRules(saved);
        }
        // True for round 0 as well, so 800 rounds make four visits.
        if (i % FILES_PER_VISIT_TO_THE_LIST == 0)
            resumeByTaps();
    }
}
