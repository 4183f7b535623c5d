/*
 * Covers the store of offline games and the list that shows them, from the text in the file to the
 * rows on screen. The tests write through the record manager or the dialogs, then call restart
 * where the file itself, and not the list in memory, has to prove the result. A write gate makes a
 * chosen step of writing fail; it stays in force until it is set to an empty one, so each test
 * that sets one lifts it before it goes on.
 */
#include "Games/Ludo/offline/LDRecordCell.h"
#include "Games/Ludo/offline/OfflineLudoTest.h"
#include "storage/Files.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class SavedGamesTest : public OfflineLudoTest {
protected:
    static constexpr const char* MY_FILE = "1234.txt";

    static std::vector<std::string> titles()
    {
        std::vector<std::string> found;
        for (const auto& [key, record] : records().getRecordList().asDictionary())
            found.push_back(record["title"].asString());
        return found;
    }

    static std::string keyAt(std::size_t place)
    {
        return records().getRecordList().asDictionary().at(place).first;
    }

    /// The background of the listed row with this title; the test ends if none is made.
    Button& rowTitled(const std::string& title) const
    {
        for (LDRecordCell* row : all<LDRecordCell>()) {
            auto* ground = dynamic_cast<Button*>(row->children().front()->findChild("bg"));
            if (ground && ground->child<Label>("title").text() == title)
                return *ground;
        }
        throw std::runtime_error("no row of " + title + " is made");
    }

    void scrollList(float points)
    {
        const Vec2 middle = node("list_node").worldBounds().centre();
        // A positive distance drags upwards and brings later rows into view. The wait lets the
        // list come to rest before rows are measured.
        drag(middle, middle + Vec2{0, points}, 2);
        advance(2);
    }
};

TEST_F(SavedGamesTest, TheFileKeepsItsFormatAndGivesTheDiceToTheCurrentPlayerOnly)
{
    LDPosition game = positionOf(2, {}, LDGAME_MODEL::QUICK);
    // These dice of the player who is not on turn must not reach the file: both 6 and 3 go to the
    // current player and the other gets an empty list.
    game.players[1].dicNumVec = {2};
    game.dice = {6, 3};
    keep("\"ليلة\"", game);

    const std::string file = readWritableFile(MY_FILE).value();
    // Compared as raw text, so the order of the fields, the spacing and the escaped quotes count
    // too.
    EXPECT_THAT(
        file,
        testing::StartsWith(
            R"({"1725364800000":{"title":"\"ليلة\"","mode":2,"currId":0,"isThrow":false,"playerArr":[{"idx":0,)"
            R"("nickname":"Amira","sitNum":0,"isLeft":false,"isSuccess":false,"rank":-1,"isFighted":false,)"
            R"("dicNumVec":[6,3],"chesses":[{"chessId":101,"chessColor":0,"chessArea":0,"gridPos":101,)"
            R"("chessLinkId":-1,"isWin":false},)"));
    EXPECT_THAT(file, testing::HasSubstr(R"("dicNumVec":[],"chesses":[{"chessId":301,)"));
}

TEST_F(SavedGamesTest, GamesOfOneMillisecondAreAllKeptUpdatedInPlaceAndRemovedByTheLastMovingUp)
{
    const LDPosition game = positionOf(2);
    for (const char* title : {"first", "second", "third", "fourth"})
        keep(title, game);
    const std::string second = keyAt(1);

    // The list is first, second, third, fourth. The update renames the first in place, the removal
    // puts fourth where second was, and updating the removed key appends a new record at the end.
    EXPECT_TRUE(records().updateRecord(keyAt(0), "renamed", game.model, 1, true, game.players, {}));
    EXPECT_TRUE(records().removeRecord(second));
    EXPECT_TRUE(records().updateRecord(second, "again", game.model, 1, true, game.players, {}));
    restart();

    EXPECT_THAT(titles(), ElementsAre("renamed", "fourth", "third", "again"));
}

TEST_F(SavedGamesTest, EachAccountHasItsOwnGames)
{
    keep("mine", positionOf(2));
    player().setId(77);
    EXPECT_THAT(titles(), IsEmpty());
    keep("theirs", positionOf(2));

    player().setId(MY_ID);
    EXPECT_THAT(titles(), ElementsAre("mine"));

    // What was read ahead for one account is not the list of the next.
    restart();
    records().readAhead();
    player().setId(77);
    EXPECT_THAT(titles(), ElementsAre("theirs"));
}

TEST_F(SavedGamesTest, TheOfflineRoomReadsTheSavedGamesWhileItOpens)
{
    keep("mine", positionOf(2));
    restart();
    run(HallScene::create());
    // The hall alone does not start the reading; opening the offline room does.
    EXPECT_FALSE(records().isReadOrReading());

    open("btn_ld_local");
    EXPECT_TRUE(records().isReadOrReading());
    open("btn_load");
    EXPECT_THAT(shownTexts(), Contains("mine"));
}

TEST_F(SavedGamesTest, NeitherADamagedFileNorAFullDiskDestroysWhatWasThere)
{
    ASSERT_TRUE(writeWritableFile(MY_FILE, "{\"cut"));
    // The unreadable text is put aside under a new name before the file is written anew.
    keep("first", positionOf(2));
    EXPECT_EQ(readWritableFile("1234.txt.damaged"), "{\"cut");

    setWriteGate([](WriteStep step) { return step != WriteStep::Write; });
    EXPECT_FALSE(records().addRecord("second", LDGAME_MODEL::CLASSIC, 0, true, positionOf(2).players, {}));
    setWriteGate({});

    EXPECT_THAT(titles(), ElementsAre("first"));
    restart();
    EXPECT_THAT(titles(), ElementsAre("first"));

    // Valid JSON, but a list where an object is expected, so it counts as damaged. The first
    // damaged copy keeps its name and this one gets a number.
    ASSERT_TRUE(writeWritableFile(MY_FILE, "[]"));
    restart();
    EXPECT_THAT(titles(), IsEmpty());
    EXPECT_EQ(readWritableFile("1234.txt.damaged"), "{\"cut");
    EXPECT_EQ(readWritableFile("1234.txt.damaged2"), "[]");
}

TEST_F(SavedGamesTest, AnImpossibleGameIsNotStartedButCanBeDeletedAndTheOthersLoad)
{
    LDPosition impossible = positionOf(2);
    impossible.players[1].sitNum = 9;
    keep("impossible", impossible);
    LDPosition sound = positionOf(2, {{101, {0, 3}}, {102, {0, 3}}});
    sound.dice = {6, 3};
    keep("sound", sound);
    openRoomPanel();
    open("btn_load");
    EXPECT_FALSE(node<Button>("btn_delete").isEnabled());

    tap("list_node/bg");
    open("btn_load");
    EXPECT_THAT(shownTexts(), Contains("This saved game is damaged"));
    // The row is still chosen after the refused load, so it can be deleted without a further tap.
    tap("btn_delete");
    EXPECT_THAT(titles(), ElementsAre("sound"));

    tap("list_node/bg");
    open("btn_load");
    EXPECT_THAT(thrownDice(0), ElementsAre(6, 3));
    EXPECT_TRUE(piece(101).isEnabled());
    // Two pieces on one square stand 7 points to either side of its point, so 14 apart.
    EXPECT_FLOAT_EQ(piece(102).position().x - piece(101).position().x, 14);
}

TEST_F(SavedGamesTest, ALongListMakesRowsForTheGamesInViewAndKeepsTheChoiceWhileScrolling)
{
    constexpr int games = 30;
    // Two to four players by turns: Game 1 has 2 + 1 % 3 = 3, and its neighbours in the list 2 and
    // 4, which tells at the end whether the chosen game was loaded.
    for (int game = 0; game < games; ++game)
        keep("Game " + std::to_string(game), positionOf(2 + game % 3));
    openRoomPanel();
    open("btn_load");
    const float topRow = rowTitled("Game 0").worldBounds().centre().y;
    EXPECT_FLOAT_EQ(topRow - rowTitled("Game 1").worldBounds().centre().y, 182);
    EXPECT_LE(all<LDRecordCell>().size(), 6U);

    tap(rowTitled("Game 1"));
    // 30 rows of 182 points are more than the list can scroll, so it stops at its end. The chosen
    // row is no longer made, but the choice must remain.
    scrollList(games * 182);
    EXPECT_THAT(shownTexts(), Contains("Game 29"));
    EXPECT_THAT(shownTexts(), Not(Contains("Game 1")));
    EXPECT_LE(all<LDRecordCell>().size(), 6U);
    EXPECT_TRUE(node<Button>("btn_load").isEnabled());

    scrollList(-games * 182);
    EXPECT_FLOAT_EQ(rowTitled("Game 0").worldBounds().centre().y, topRow);
    // The chosen row is the one whose button is disabled, also when the row is made anew.
    EXPECT_FALSE(rowTitled("Game 1").isEnabled());
    EXPECT_TRUE(rowTitled("Game 2").isEnabled());

    scrollList(games * 182);
    open("btn_load");
    ASSERT_TRUE(sceneAs<LDGameSceneLocal>());
    EXPECT_EQ(position().players.size(), 3U);
}

TEST_F(SavedGamesTest, ADeletedRowLeavesTheRowsAboveItInTheirPlaces)
{
    for (const char* title : {"a", "b", "c", "d", "e", "f", "g", "h"})
        keep(title, positionOf(2));
    openRoomPanel();
    open("btn_load");
    scrollList(300);
    const float above = rowTitled("d").worldBounds().centre().y;
    const float deleted = rowTitled("e").worldBounds().centre().y;

    tap(rowTitled("e"));
    tap("btn_delete");

    EXPECT_FLOAT_EQ(rowTitled("d").worldBounds().centre().y, above);
    // On screen f moves up to where e was, while in the stored order the last game, h, takes the
    // place of e.
    EXPECT_FLOAT_EQ(rowTitled("f").worldBounds().centre().y, deleted);
    EXPECT_THAT(titles(), ElementsAre("a", "b", "c", "d", "h", "f", "g"));
    EXPECT_FALSE(node<Button>("btn_load").isEnabled());
}

TEST_F(SavedGamesTest, AChangeThatCannotBeWrittenLeavesTheGamesAsTheyWere)
{
    const LDPosition game = positionOf(2);
    keep("kept", game);
    const std::string key = keyAt(0);
    // Writing itself succeeds and just the rename fails, which leaves the old file in place. The
    // list in memory must not run ahead of it.
    setWriteGate([](WriteStep step) { return step != WriteStep::Rename; });

    EXPECT_FALSE(records().addRecord("added", game.model, game.currId, true, game.players, {}));
    EXPECT_FALSE(records().updateRecord(key, "renamed", game.model, game.currId, true, game.players, {}));
    EXPECT_FALSE(records().removeRecord(key));
    setWriteGate({});

    EXPECT_THAT(titles(), ElementsAre("kept"));
    EXPECT_EQ(keyAt(0), key);
    restart();
    EXPECT_THAT(titles(), ElementsAre("kept"));
}

TEST_F(SavedGamesTest, ADeletionThatFailsSaysSoAndKeepsTheRow)
{
    keep("kept", positionOf(2));
    openRoomPanel();
    open("btn_load");
    tap("list_node/bg");

    setWriteGate([](WriteStep step) { return step != WriteStep::Write; });
    tap("btn_delete");
    setWriteGate({});
    advance(0.5F);

    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"The saved game could not be deleted", "kept"}));
    EXPECT_THAT(titles(), ElementsAre("kept"));
}

TEST_F(SavedGamesTest, DeletingTheLastGameLeavesTheEmptyList)
{
    // Of these two entries just one is listed, so a single deletion empties the list.
    ASSERT_TRUE(writeWritableFile(MY_FILE, R"({"1":7,"2":{"playerArr":[5]}})"));
    openRoomPanel();
    open("btn_load");
    ASSERT_EQ(all<LDRecordCell>().size(), 1U);

    tap("list_node/bg");
    tap("btn_delete");

    EXPECT_TRUE(isShown("norecord"));
    EXPECT_FALSE(isShown("btn_delete") || isShown("btn_load"));
    screenshot("ludo_empty_list");
    tap("btn_close");
    EXPECT_TRUE(isShown("btn_start"));
}

} // namespace
