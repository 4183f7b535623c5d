/*
 * Checks the friends panel of the hall: its rows, its tabs and how it shares the screen with the
 * sign-in panel. The fixture opens it through the hall's own tab, and lists then come in as socket
 * messages, or directly through the panel for the very long one. Rows are recycled, so several
 * checks look for leftovers of an earlier list.
 */
#include "Hall/social/HallSocialPanel.h"

#include "Hall/lobby/HallScene.h"
#include "Hall/social/SocialFriendCell.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/account/BuiltInAvatars.h"
#include "core/widgets/NetSprite.h"
#include "support/FakeActivity.h"
#include "support/GameTest.h"

using testing::Contains;
using testing::IsEmpty;

namespace {

class FriendsTest : public GameTest {
protected:
    FriendsTest()
    {
        // The bridge finds the activity once, as the game starts.
        restart();
        run(HallScene::create());
        // Drops what the hall sent on its own, so that the requests counted later are those of the
        // friends panel.
        hall.clear();
        tap("tab_friends");
        advance(0.2F);
    }

    /// Those with even numbers are online.
    void receiveFriends(int count, const std::string& faceUrl = {})
    {
        FriendListResponse list;
        for (int number = 0; number < count; ++number) {
            PlayerShowInfo& entry = *list.add_playerlist();
            entry.set_nikename("Friend " + std::to_string(number));
            entry.set_faceurl(faceUrl);
            // A placeid of -1 marks a friend as offline.
            entry.set_placeid(number % 2 == 0 ? 5 : -1);
        }
        hall.push(list);
        step();
    }

    FakeActivity activity;
};

TEST_F(FriendsTest, EachListReplacesTheRowsWithTheLastFriendOnTop)
{
    EXPECT_EQ(hall.count<FriendListRequest>(), 1);
    receiveFriends(5);
    // The second list must replace the first: three rows are expected, not eight.
    receiveFriends(3);

    auto rows = all<SocialFriendCell>();
    ASSERT_EQ(rows.size(), 3U);
    // y grows upwards, so sorting by it lists the rows from the bottom: Friend 0 first, Friend 2
    // last.
    std::ranges::sort(rows, {}, [](const Node* row) { return row->position().y; });
    for (int number = 0; number < 3; ++number) {
        EXPECT_EQ(rows[number]->descendant<Text>("txt_name").text(), "Friend " + std::to_string(number));
        // Friend 1 is the offline one of the three, and only that row has its status button
        // disabled.
        EXPECT_EQ(rows[number]->descendant<Button>("status").isEnabled(), number != 1);
    }
    receiveFriends(0);
    EXPECT_THAT(all<SocialFriendCell>(), IsEmpty());
}

TEST_F(FriendsTest, ALongListHoldsOnlyTheRowsInView)
{
    std::vector<FriendInfo> friends(5000);
    friends.front().nickname = "First";
    friends.back().nickname = "Last";
    all<HallSocialPanel>().at(0)->loadGameFriendList(friends);
    EXPECT_THAT(shownTexts(), Contains("Last"));
    all<TableView>().at(0)->scrollToBottom();
    EXPECT_THAT(shownTexts(), Contains("First"));
    // Rows exist only for what is in view, so 5000 friends need at most 7 cells.
    EXPECT_LE(all<SocialFriendCell>().size(), 7U);
}

TEST_F(FriendsTest, AReusedRowDoesNotKeepAnotherFriendsAvatar)
{
    receiveFriends(1, avatars::addressOf(4));
    receiveFriends(1, "https://faces.example/slow.png");
    // The second picture has not arrived, so the row must show the default avatar 0 and not number
    // 4 from the friend before.
    EXPECT_EQ(all<NetSprite>().back()->picture().texture, Texture::load(avatars::pictureOf(0)));
}

TEST_F(FriendsTest, TheTabsSwitchTheListAndItsButton)
{
    receiveFriends(1);
    tap("btn_fb");
    // One expectation over an "or" demands that all three are hidden. The cover lies on a tab that
    // is not chosen, so it leaves btn_fb now and returns with btn_game.
    EXPECT_FALSE(isShown("txt_name") || isShown("btn_add_game") || isShown("btn_fb/cover"));
    tap("btn_add_fb");
    EXPECT_THAT(activity.calls, Contains("facebookFriend"));

    tap("btn_unread");
    EXPECT_FALSE(isShown("txt_name") || isShown("btn_add_game") || isShown("btn_add_fb"));
    EXPECT_EQ(node("panel/content").size().height, 820);

    tap("btn_game");
    EXPECT_TRUE(isShown("txt_name") && isShown("btn_add_game") && isShown("btn_fb/cover"));
    tap("btn_close");
    EXPECT_THAT(all<HallSocialPanel>(), IsEmpty());
}

TEST_F(FriendsTest, ASignInThatArrivesLateCanBeClosedAboveThem)
{
    api.answer("SignIn/IsShowSignInModuleByNewPlate", R"({"resultCode":200,"data":true})");
    advance(0.2F);
    EXPECT_FALSE(isShown("btn_game"));
    tap("closeBtn");
    EXPECT_TRUE(isShown("btn_game"));
    // Closing the sign-in uncovers the friends panel, which still keeps the hall's tab below it
    // out of reach.
    EXPECT_FALSE(isReachable(node("tab_events")));
}

TEST_F(FriendsTest, TheirTabOpensThemAgainOnceTheyAreClosed)
{
    api.answer("SignIn/IsShowSignInModuleByNewPlate", R"({"resultCode":200,"data":true})");
    advance(0.2F);
    tap("closeBtn");
    advance(0.2F);
    // A disabled tab is the chosen one. Closing the sign-in must not change it while the friends
    // are still open.
    EXPECT_FALSE(node<Button>("tab_friends").isEnabled());

    tap("btn_close");
    advance(0.2F);
    EXPECT_TRUE(node<Button>("tab_friends").isEnabled());
    // Closing the friends moves the choice back to the games, which makes their own tab tappable
    // again.
    EXPECT_FALSE(node<Button>("tab_games").isEnabled());
    tap("tab_friends");
    EXPECT_THAT(all<HallSocialPanel>(), testing::SizeIs(1));
}

} // namespace
