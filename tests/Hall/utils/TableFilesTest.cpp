/*
 * Checks the settlement and level tables, which come packaged with the game and can be replaced by
 * a written answer. restart() makes the managers start anew, so what they return afterwards comes
 * from the files.
 */
#include "Hall/utils/ExpManager.h"
#include "Hall/utils/SettlementManager.h"
#include "storage/Files.h"
#include "support/StageTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

class TableFilesTest : public StageTest {
protected:
    static SettlementManager& settlement() { return *SettlementManager::getInstance(); }
    static ExpManager& levels() { return *ExpManager::getInstance(); }
    static std::string tableOf(const std::string& rows)
    {
        return R"({"resultCode":200,"data":[)" + rows + "]}";
    }
};

TEST_F(TableFilesTest, AnAnswerReplacesItsDefaultWholeOrNotAtAll)
{
    settlement().writeDataToFile(tableOf(R"({"royalty":10},7,{"royalty":8})"), "settlement2.txt");
    // The write fails at its sync step, so the new content must not reach settlement1.txt, not
    // even in part.
    setWriteGate([](WriteStep step) { return step != WriteStep::Sync; });
    settlement().writeDataToFile("lost", "settlement1.txt");
    setWriteGate({});
    restart();

    settlement().getRoyaltyData();
    // The rows are percentages, Ludo first and Domino second: 10 gives 0.1 and 8 gives 0.08. The 7
    // between them is skipped and does not count as a row.
    EXPECT_FLOAT_EQ(settlement().getLudoRoyalty(), 0.1F);
    EXPECT_FLOAT_EQ(settlement().getDominoRoyalty(), 0.08F);
    EXPECT_EQ(readWritableFile("settlement1.txt"), readPackagedFile("Config/settlement1.txt"));
    EXPECT_THAT(settlement().getLudo4(), ElementsAre(FieldsAre(1, 0.7F), FieldsAre(2, 0.3F)));
}

TEST_F(TableFilesTest, AnErrorOrASingleGameGivesTheFallbacks)
{
    settlement().writeDataToFile(R"({"resultCode":500,"data":[{"rankNum":1}]})", "settlement1.txt");
    settlement().writeDataToFile(tableOf(R"({"royalty":10})"), "settlement2.txt");

    settlement().getRoyaltyData();
    // A single row is not enough: the 10 is ignored and the fallback of 0.05 is used.
    EXPECT_FLOAT_EQ(settlement().getLudoRoyalty(), 0.05F);
    EXPECT_TRUE(settlement().getLudo4().empty());
}

TEST_F(TableFilesTest, ALevelHoldsItsLowerBoundButNotItsUpper)
{
    // Level 1 runs from 0 to 99 and level 2 from 100 to 299. Experience below the first or beyond
    // the last level gives id 0.
    for (const auto& [exp, level] :
         {std::pair{-1, 0}, {0, 1}, {99, 1}, {100, 2}, {299, 2}, {2'000'000'000, 0}})
        EXPECT_EQ(levels().getLevelData(exp).id, level) << exp;
}

TEST_F(TableFilesTest, TheWritableLevelTableIsReadEvenWhenItIsEmpty)
{
    levels().writeDataToFile("");
    restart();
    // The packaged table would give level 1 here, so the empty result shows that the written file
    // was preferred.
    EXPECT_EQ(levels().getLevelData(0), LevelInfo());

    levels().writeDataToFile(tableOf(R"({"id":4,"maxExperience":9},{"id":5,"maxExperience":20})"));
    // The first row starts at 0, and 8 is below its maximum of 9. No restart is needed for the new
    // table to count.
    EXPECT_EQ(levels().getLevelData(8), (LevelInfo{4, 0, 9}));
}
