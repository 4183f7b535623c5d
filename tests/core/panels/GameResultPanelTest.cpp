/*
 * Shows the result panel for Ludo or Domino and reads it back through node paths, texts, textures
 * and the scene it leads to. The two show methods build the players, open the panel in the running
 * scene and let half a second pass before a test looks at it. Lists of visible paths then tell
 * which title, boxes and rows are there. The last tests leave the panel by its buttons or its
 * countdown and check the next scene, and for another game also the request sent to the hall.
 */
#include "core/panels/GameResultPanel.h"

#include "Games/Domino/scenes/DMMatchScene.h"
#include "Games/Domino/utils/DMPlayerManager.h"
#include "Games/Ludo/online/LDMatchScene.h"
#include "Hall/lobby/HallScene.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/account/BuiltInAvatars.h"
#include "render/Texture.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

class GameResultPanelTest : public GameTest {
protected:
    static constexpr int BET = 5000;

    // The order of ids is the order of finish, so MY_ID in front makes it a win. The panel is made
    // for two players however many ids are given.
    void showLudo(const std::vector<int>& ids, int firstPrize = 28500000, int secondPrize = 950)
    {
        std::vector<LD_PLAYER_INFO> players;
        for (const int id : ids)
            players.push_back({.idx = id,
                               .nikeName = "Player " + std::to_string(id),
                               .faceUrl = avatars::addressOf(id % 12)});
        show(GameResultPanel::createWithResultInfo(LUDO_GAME_ID, BET, 2, 2))
            .setLudoRoundItem(firstPrize, secondPrize, players);
        advance(0.5F);
    }

    /// Of the players, only the own one and number 7 are at the table.
    void showDomino(const std::vector<DM_ROUND_INFO>& lines)
    {
        const DMPlayerList seated{
            std::make_shared<DMPlayerInfo>(DM_MY_INFO{},
                                           DM_PLAYER_INFO{.idx = MY_ID, .nikeName = "", .faceUrl = ""}),
            std::make_shared<DMPlayerInfo>(
                DM_PLAYER_INFO{.idx = 7, .nikeName = "", .faceUrl = avatars::addressOf(7)})};
        // Has to come before the panel: ids that are not in this list stand for players the
        // manager does not know.
        DMPlayerManager::getInstance()->setPlayerInfoVec(seated);
        show(GameResultPanel::createWithResultInfo(DOMINO_GAME_ID, BET, 4, 1))
            .setDominoItem(lines, 6, 1900, 40);
        advance(0.5F);
    }

    // Sets just what the tests look at; the other fields of the round stay zero or empty.
    static DM_ROUND_INFO line(int id, const std::string& name, int total)
    {
        return {id, name, total, 0, 0, {}};
    }

    // Keeps the order of the given paths, so a test can compare the result with ElementsAre and
    // notice a node too many as well as one missing.
    std::vector<std::string> shownOf(const std::vector<std::string>& paths) const
    {
        std::vector<std::string> shown;
        std::ranges::copy_if(paths, std::back_inserter(shown),
                             [this](const auto& path) { return isShown(path); });
        return shown;
    }
    std::vector<std::string> titleAndBoxes() const
    {
        return shownOf(
            {"wintitle", "losetitle", "ludofirstbg", "ludosecondbg", "dominogoldbg", "dominoexpbg"});
    }
    // A row that is hidden drops out, so the size of the result is the number of rows shown.
    std::vector<std::string> rows() const { return shownOf({"item_0", "item_1", "item_2", "item_3"}); }
};

TEST_F(GameResultPanelTest, ALudoWinShowsThePlayersAndBothPrizes)
{
    showLudo({MY_ID, 7});
    screenshot("result_ludo_win");

    EXPECT_THAT(titleAndBoxes(), ElementsAre("wintitle", "ludofirstbg", "ludosecondbg"));
    EXPECT_THAT(rows(), ElementsAre("item_0", "item_1"));
    EXPECT_EQ(textOf("ludofirstbg/goldTxt"), "+28500000");
    EXPECT_EQ(textOf("ludosecondbg/goldTxt"), "+950");
    EXPECT_EQ(textOf("item_1/ludoNameTxt"), "Player 7");
    // The mark guangquan is on the own row alone, here item_0, and totalTxt stays hidden for Ludo.
    EXPECT_THAT(shownOf({"item_0/guangquan", "item_1/guangquan", "totalTxt"}),
                ElementsAre("item_0/guangquan"));
    EXPECT_EQ(audio.count("Sounds/cheer.mp3"), 1);
}

TEST_F(GameResultPanelTest, ALudoPrizeThatIsALossShowsOneSignInBothLanguages)
{
    for (const std::string language : {"en", "ar"}) {
        if (language == "ar")
            useArabic();
        // A new scene drops the panel of the previous language, so that the paths below find the
        // new one.
        run(make<Scene>());
        showLudo({7, MY_ID}, 10, -5);
        screenshot("result_ludo_loss_" + language);

        EXPECT_EQ(textOf("ludofirstbg/goldTxt"), "+10") << language;
        // A loss brings its own minus; a plus put before it would give "+-5".
        EXPECT_EQ(textOf("ludosecondbg/goldTxt"), "-5") << language;
        EXPECT_THAT(mirroredTexts(), testing::IsEmpty()) << language;
    }
}

TEST_F(GameResultPanelTest, OnlyTheTitleThatIsShownIsLoaded)
{
    // Gives the file names of the title pictures taken up since the snapshot, for example
    // "title_win.png" for a path that ends in "/panel/title_win.png". They are sorted so that the
    // order of loading does not matter.
    const auto titlePicturesTakenUp = [](const Texture::Holders& before) {
        std::vector<std::string> titles;
        for (const TextureRef& picture : Texture::takenUpSince(before)) {
            if (const std::string& path = picture->path(); path.find("/panel/title_") != std::string::npos ||
                                                           path.find("/panel/rays") != std::string::npos)
                titles.push_back(path.substr(path.rfind('/') + 1));
        }
        std::ranges::sort(titles);
        return titles;
    };
    // The own id in front wins and brings the rays as well; in second place it loads the losing
    // title and no rays.
    for (const auto& [ids, expected] :
         {std::pair{std::vector{MY_ID, 7}, std::vector<std::string>{"rays.png", "title_win.png"}},
          {std::vector{7, MY_ID}, std::vector<std::string>{"title_lose.png"}}}) {
        run(make<Scene>());
        // Taken after the scene is new and before the panel exists, so the difference is what the
        // panel took up.
        const Texture::Holders before = Texture::holdersNow();
        showLudo(ids);
        EXPECT_EQ(titlePicturesTakenUp(before), expected);
    }
}

TEST_F(GameResultPanelTest, ADominoLossInArabicShowsTheScoresOfKnownAndUnknownPlayers)
{
    useArabic();
    // Five lines for four rows, so the last one is left out. Of these ids only 7 and MY_ID are
    // seated; the others have nothing but their line to be shown from.
    showDomino({line(99, "Omar the Magnificent of the Dunes", 105), line(7, "نور", 80),
                line(MY_ID, "Layla", 35), line(8, "Sami", 0), line(9, "Fifth", 0)});
    screenshot("result_domino_loss");

    EXPECT_THAT(titleAndBoxes(), ElementsAre("losetitle", "dominogoldbg", "dominoexpbg"));
    EXPECT_EQ(rows().size(), 4U);
    EXPECT_EQ(textOf("goldTxt"), "+1900");
    EXPECT_EQ(textOf("expTxt"), "+5");
    EXPECT_EQ(textOf("item_2/nameTxt"), "Layla");
    EXPECT_EQ(textOf("item_2/totalNum"), "35");
    EXPECT_THAT(shownOf({"item_0/guangquan", "item_1/guangquan", "item_2/guangquan"}),
                ElementsAre("item_2/guangquan"));
    // The expression has to match the whole text and needs at least one character, so an empty
    // caption fails as well as one left in English.
    for (const char* caption : {"item_3/totalTxt", "backBtn/title", "againBtn/title"})
        EXPECT_THAT(textOf(caption), testing::MatchesRegex("[^A-Za-z]+"));
}

TEST_F(GameResultPanelTest, FourPlayersFitEveryScreen)
{
    for (const ScreenShape& shape : ALL_SCREENS) {
        setScreen(shape);
        run(make<Scene>());
        showLudo({MY_ID, 7, 8, 9});
        screenshot(std::string("result_") + shape.name);

        // Heights grow upwards, so the top of the title's second child has to stay below the upper
        // edge of the safe area.
        EXPECT_LT(node("wintitle").children().at(1)->worldBounds().top(), safeArea().top()) << shape.name;
        EXPECT_TRUE(isReachable(node("againBtn"))) << shape.name;
    }
}

TEST_F(GameResultPanelTest, PlayingAgainAsksForTheSameMatchAndStaysThere)
{
    // Lists the fields of the latest request in the order in which createWithResultInfo takes
    // them: game, bet, players, type.
    const auto asked = [this] {
        const auto request = hall.last<MatchGameRequest>();
        return std::array<int, 4>{request.gameid(), request.gamepay(), request.playernum(),
                                  request.gametype()};
    };
    showLudo({7, MY_ID});
    tap("againBtn");
    EXPECT_TRUE(sceneAs<LDMatchScene>());
    EXPECT_THAT(asked(), ElementsAre(LUDO_GAME_ID, BET, 2, 2));

    // Opens in the match scene that the first tap led to. A single line with the own id counts as
    // a win.
    showDomino({line(MY_ID, "Layla", 100)});
    EXPECT_TRUE(isShown("wintitle"));
    tap("againBtn");
    // Outlasts the panel's ten seconds: a countdown still running would have replaced the match by
    // the hall.
    advance(11);
    EXPECT_TRUE(sceneAs<DMMatchScene>());
    EXPECT_THAT(asked(), ElementsAre(DOMINO_GAME_ID, BET, 4, 1));
}

TEST_F(GameResultPanelTest, EvenWithoutRowsItLeadsToTheHallByTapOrAfterTenSeconds)
{
    showLudo({});
    EXPECT_THAT(rows(), ElementsAre());
    tap("backBtn");
    EXPECT_TRUE(sceneAs<HallScene>());

    run(make<Scene>());
    showDomino({});
    // showDomino has already used 0.5 seconds, so this makes 9.8 and the next advance 10.2, one on
    // each side of the limit.
    advance(9.3F);
    EXPECT_FALSE(sceneAs<HallScene>());
    advance(0.4F);
    EXPECT_TRUE(sceneAs<HallScene>());
}

} // namespace
