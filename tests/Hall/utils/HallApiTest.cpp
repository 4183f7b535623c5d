/*
 * Checks how calls to the hall's HTTP interface are built, who gets their answers, and which
 * answers count as a login. The fake server keeps each request for inspection and answers when
 * told to.
 */
#include "Hall/utils/HallApi.h"
#include "Hall/utils/HallLoginInfo.h"
#include "core/utils/Signatures.h"
#include "core/utils/TimeUtils.h"
#include "support/GameTest.h"

using HallApiTest = GameTest;

TEST_F(HallApiTest, CallsAreAddressedSignedAndEncoded)
{
    player().setInfo(MY_ID, "a+b");
    // The signature is made from the raw token, while the token field is percent-encoded. The test
    // can call getTime() itself because the clock stands still between frames.
    const std::string prefix = "token=a%2Bb&timeSpan=" + getTime() + "&sign=" + getHttpSign("a+b", getTime());

    callApi(calls::ADD_FEEDBACK, {{"content", "&=% م-._~"}, {"parentMsgId", 0}});
    callApi(calls::GAME_LIST, {{"version", "1.1"}});
    callApi(calls::SETTLEMENT_PERCENT, {});

    // A space becomes %20, the Arabic letter its two UTF-8 bytes, and -._~ stay as they are. The
    // game list goes without the signed prefix, and the settlement call puts it into the address
    // of a GET.
    EXPECT_EQ(api.last("FeedbackMsgAdd").body, prefix + "&content=%26%3D%25%20%D9%85-._~&parentMsgId=0");
    EXPECT_EQ(api.last("GetGameListAndroid").body, "version=1.1");
    EXPECT_FALSE(api.last("SettlementPercentInfo").isPost);
    EXPECT_EQ(api.last("SettlementPercentInfo").url,
              "https://127.0.0.1:9443/QuontaGame/SundryInfo/SettlementPercentInfo?" + prefix);
}

TEST_F(HallApiTest, AnAnswerReachesOnlyARequesterThatIsStillThere)
{
    int answers = 0;
    engine::Node& panel = show(engine::make<engine::Node>());
    for (int call = 0; call < 2; ++call)
        callApi(calls::OPEN_REWARD, {}, panel,
                [&](const ApiAnswer& answer) { answers += answer.isSuccess(); });

    api.answer("DayRewardAdd", R"({"resultCode":200})");
    // One of the two calls is still open when its panel goes; its answer must be dropped, so the
    // count stays at 1.
    panel.removeFromParent();
    api.answer("DayRewardAdd", R"({"resultCode":200})");

    EXPECT_EQ(answers, 1);
}

TEST_F(HallApiTest, OnlyAnAnswerWithAnIdAndATokenIsALogin)
{
    const std::pair<std::string, int> refusals[] = {
        {"", 0},
        {"<html>Bad gateway</html>", 0},
        {std::string(100'000, '[') + std::string(100'000, ']'), 0},
        {R"({"resultCode":"200","data":{"id":5,"token":"t","loginType":1}})", 0},
        {R"({"resultCode":301,"data":{"id":5,"token":"t","loginType":1}})", 301},
        {R"({"resultCode":200,"data":{"id":5,"loginType":1}})", 200},
        {R"({"resultCode":200,"data":{"id":"5","token":"t","loginType":1}})", 200},
    };
    for (const auto& [answer, code] : refusals) {
        const HallLoginInfo info(answer);
        EXPECT_FALSE(info.isLogin()) << answer.substr(0, 80);
        // The code is 0 unless resultCode is a number. A readable code is reported even when a
        // missing token or an id in quotes spoils the login.
        EXPECT_EQ(info.getStatusCode(), code);
    }
    EXPECT_TRUE(player().getIsGuest());

    const HallLoginInfo info(
        R"({"resultCode":200,"resultMsg":"Hi","data":{"id":5,"token":"t","loginType":1}})");
    EXPECT_TRUE(info.isLogin());
    EXPECT_EQ(std::tuple(info.getId(), info.getToken(), info.getResultMsg()), std::tuple(5, "t", "Hi"));
    // Merely reading an accepted login of this type ends the guest state; the refusals above left
    // it alone.
    EXPECT_FALSE(player().getIsGuest());
}
