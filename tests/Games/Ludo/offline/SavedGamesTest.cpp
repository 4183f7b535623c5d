#include "Games/Ludo/offline/LDRecordCell.h"
#include "Games/Ludo/offline/OfflineLudoTest.h"
#include "storage/Files.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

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
};

TEST_F(SavedGamesTest, TheFileKeepsItsFormatAndGivesTheDiceToTheCurrentPlayerOnly)
{
    LDPosition game = positionOf(2, {}, LDGAME_MODEL::QUICK);
    game.players[1].dicNumVec = {2};
    game.dice = {6, 3};
    keep("\"ليلة\"", game);

    const std::string file = readWritableFile(MY_FILE).value();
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
}

TEST_F(SavedGamesTest, NeitherADamagedFileNorAFullDiskDestroysWhatWasThere)
{
    ASSERT_TRUE(writeWritableFile(MY_FILE, "{\"cut"));
    keep("first", positionOf(2));
    EXPECT_EQ(readWritableFile("1234.txt.damaged"), "{\"cut");

    setWriteGate([](WriteStep step) { return step != WriteStep::Write; });
    EXPECT_FALSE(records().addRecord("second", LDGAME_MODEL::CLASSIC, 0, true, positionOf(2).players, {}));
    setWriteGate({});

    EXPECT_THAT(titles(), ElementsAre("first"));
    restart();
    EXPECT_THAT(titles(), ElementsAre("first"));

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
    tap("btn_delete");
    EXPECT_THAT(titles(), ElementsAre("sound"));

    tap("list_node/bg");
    open("btn_load");
    EXPECT_THAT(thrownDice(0), ElementsAre(6, 3));
    EXPECT_TRUE(piece(101).isEnabled());
    EXPECT_FLOAT_EQ(piece(102).position().x - piece(101).position().x, 14);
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
