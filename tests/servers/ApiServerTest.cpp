#include "Hall/utils/HallApi.h"
#include "api/RewardApi.h"
#include "core/AppConfig.h"
#include "core/net/HttpController.h"
#include "core/utils/Signatures.h"
#include "storage/Files.h"
#include "support/LiveTest.h"

namespace {

using namespace std::chrono_literals;
using standin::Accounts;
using testing::HasSubstr;
using testing::Not;

const std::string PASSWORD = "e14fcd72fc01736928c70c08a0328de5";
const std::string NEW_PASSWORD = "c3a5d5e3db1f84500ea96e43e1d80fe1";
const standin::Phone PHONE{"44", "7700900123"};
const ApiFields PHONE_FIELDS{{"areaCode", PHONE.areaCode}, {"mobile", PHONE.number}};
const ApiFields DEVICE_FIELDS{
    {"deviceId", "test-device"}, {"deviceType", 2}, {"downloadChaneId", 1}, {"language", 0}};

// Takes the left side by value, so constants such as PHONE_FIELDS stay as they are. A name found
// on both sides is kept twice, not replaced.
ApiFields operator+(ApiFields fields, const ApiFields& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

class ApiServerTest : public LiveTest {
protected:
    ApiServerTest() { logIn(); }

    ApiAnswer ask(ApiCall call, const ApiFields& fields = {})
    {
        // Stays empty until the callback has run, so value() throws, and the test fails, if no
        // answer came within the one step. The callback holds a reference to this local and has to
        // run before ask returns.
        std::optional<ApiAnswer> answer;
        callApi(call, fields, [&](const ApiAnswer& arrived) { answer = arrived; });
        step();
        return answer.value();
    }

    std::string fetch(const std::string& url, HttpController::REQUEST_TYPE type, const std::string& body = "")
    {
        // Unlike ask, this gives an empty string when no answer came within the step.
        std::string answer;
        HttpController::httpRequest(url, type, body, [&](const std::string& arrived) { answer = arrived; });
        step();
        return answer;
    }

    /// Why a call was refused, as the servers' terminal has it; empty if it was not.
    std::string refusalOf(const ApiAnswer& answer)
    {
        // A refused call must have left exactly one reason and a successful one none. A reason
        // that an earlier call left untaken would be counted here as well and fail the check.
        const std::vector<std::string> refusals = servers().takeRefusals();
        EXPECT_EQ(refusals.size(), answer.isSuccess() ? 0U : 1U);
        return refusals.empty() ? "" : refusals.front();
    }

    // Has a code sent, then reads it from the servers in place of a text message. Gives the fields
    // that the next call needs to prove the number; each use asks for a new code.
    ApiFields phoneWithCode(int codeType)
    {
        ask(calls::SEND_SMS_CODE, PHONE_FIELDS + ApiFields{{"codeType", codeType}});
        return PHONE_FIELDS + ApiFields{{"smsCode", servers().smsCode(PHONE)}};
    }

    ApiAnswer logInByPhone(const std::string& password)
    {
        return ask(calls::PHONE_LOGIN, PHONE_FIELDS + ApiFields{{"password", password}, {"language", 0}});
    }

    ApiAnswer signIn()
    {
        // Whole seconds since the epoch, whereas the timeSpan of a request's signature is in
        // milliseconds.
        return ask(calls::SIGN_IN, {{"signInTimeSpan", std::chrono::system_clock::to_time_t(now)}});
    }

    // Counts the days marked as signed in the week that the servers show, which has seven entries
    // however many are signed.
    int cardsSigned()
    {
        const ApiAnswer week = ask(calls::SIGN_IN_DAYS);
        EXPECT_EQ(week.data().asArray().size(), 7U);
        return static_cast<int>(std::ranges::count_if(
            week.data().asArray(), [](const auto& day) { return day["isSignIn"].asBool(); }));
    }

    // Measured from the starting balance, so it is the sum of all that the test earned.
    std::int64_t coinsGained() { return account().coins - Accounts::STARTING_COINS; }
};

TEST_F(ApiServerTest, RefusesACallThatIsNotSignedAndEncodedExactlyAndNeverQuotesTheToken)
{
    const std::string token = player().getToken();
    // The time sent and the time signed are separate, so that a case can make them disagree: the
    // second case sends a time ending in 000 and signs one ending in 001.
    const auto prefix = [](const std::string& token, const std::string& time, const std::string& signedTime) {
        return "token=" + token + "&timeSpan=" + time + "&sign=" + getHttpSign(token, signedTime);
    };
    const std::string time = "1725364800000";
    // Correct but for the missing content, so that each case built on it can fail only through the
    // content it adds.
    const std::string good = prefix(token, time, time) + "&parentMsgId=0&phoneModel=quonta";
    // Each body breaks one rule. The time in seconds is signed correctly, so its unit alone is
    // wrong, and 100% ends in a percent sign without the two hex digits that must follow.
    const std::pair<std::string, std::string> cases[] = {
        {"content=hi", "token is missing"},
        {prefix(token, time, "1725364800001"), "sign is wrong"},
        {prefix(token, "1725364800", "1725364800"), "timeSpan is not in milliseconds"},
        {prefix("stolen", time, time), "token is unknown"},
        {good, "content is missing"},
        {good + "&content=a+b", "content is not percent-encoded"},
        {good + "&content=100%", "content is not percent-encoded"},
        {good + "&content=a&content=b", "content is sent twice"},
        {good + "&content=" + std::string(101, 'x'), "content is too long"},
    };

    const std::string url =
        "https://" + AppConfig::getInstance()->apiHost + "/QuontaGame/" + calls::ADD_FEEDBACK.path;
    // Sent through fetch, which passes the body on as written; ask takes only fields and leaves no
    // say over signature or encoding.
    for (const auto& [body, reason] : cases) {
        const ApiAnswer answer(fetch(url, HttpController::POST, body));
        EXPECT_THAT(refusalOf(answer), AllOf(HasSubstr(reason), Not(HasSubstr(token))));
    }
    // The same fields, now complete, but in the address of a GET: only the method is left to
    // refuse.
    EXPECT_THAT(refusalOf(ApiAnswer(fetch(url + "?" + good + "&content=hi", HttpController::GET))),
                HasSubstr("POST"));
    EXPECT_TRUE(account().feedback.empty());
}

TEST_F(ApiServerTest, ServesTheSettlementTablesAndTheTermsPage)
{
    // The payouts in PrizeTest agree with these figures: 5 percent is held back, and the first of
    // two paid places gets 70 percent of the rest.
    EXPECT_EQ(ask(calls::GAME_LIST, {{"version", APP_VERSION}}).data().asArray().at(1)["royalty"].asInt(), 5);
    EXPECT_EQ(ask(calls::SETTLEMENT_PERCENT).data().asArray().at(0)["rankPercent"].asInt(), 70);
    EXPECT_THAT(fetch("http://" + AppConfig::getInstance()->webHost + "/term/EN/TermOfService.html",
                      HttpController::GET),
                HasSubstr("Fair play"));
}

TEST_F(ApiServerTest, FeedbackComesBackAsTypedBelowItsReply)
{
    // Holds characters that separate or escape fields in a form body, quotes and markup, and
    // letters of two and four bytes in UTF-8. All must come back unchanged.
    const std::string text = "a&b=c 100% \"<b>\" مرحبا 🎲";
    ask(calls::ADD_FEEDBACK, {{"content", text}, {"parentMsgId", 0}, {"phoneModel", "quonta"}});
    // After the restart the list can come only from what the servers had stored.
    restartServers();

    const auto talk = ask(calls::FEEDBACK_LIST, {{"pageIndex", 0}, {"pageSize", 10}}).data().asArray();
    // One message was sent, yet two are listed: the servers add a reply of their own, which stands
    // first and carries another account's id.
    ASSERT_EQ(talk.size(), 2U);
    EXPECT_NE(talk[0]["accountId"].asInt(), player().getIdx());
    EXPECT_EQ(talk[1]["accountId"].asInt(), player().getIdx());
    EXPECT_EQ(talk[1]["content"].asString(), text);
}

TEST_F(ApiServerTest, OneCardIsSignedEachDayAndTheEighthDayBeginsANewWeek)
{
    std::int64_t earned = 0;
    // Day 7 is the eighth: 7 % 7 is 0, so the week shows no signed card again and the first day's
    // coins are paid once more.
    for (int day = 0; day < 8; ++day, now += 24h) {
        EXPECT_TRUE(ask(calls::IS_SIGN_IN_SHOWN).data().asBool());
        EXPECT_EQ(cardsSigned(), day % 7);
        EXPECT_TRUE(signIn().isSuccess());
        earned += standin::SIGN_IN_COINS[day % 7];

        // The second try on the same day must pay nothing; earned grows once a day, so the sum at
        // the end would show it.
        EXPECT_THAT(refusalOf(signIn()), HasSubstr("signed already"));
        EXPECT_FALSE(ask(calls::IS_SIGN_IN_SHOWN).data().asBool());
        EXPECT_EQ(cardsSigned(), day % 7 + 1);
    }
    EXPECT_EQ(coinsGained(), earned);
}

TEST_F(ApiServerTest, TheChestOpensEveryEightMinutesAndEachOpeningIsRaisedOnce)
{
    EXPECT_TRUE(ask(calls::OPEN_REWARD).isSuccess());
    EXPECT_EQ(ask(calls::LAST_REWARD_TIME).data()["lastReceivedTimeSpan"].asInt64(),
              std::chrono::system_clock::to_time_t(now));
    // Raising pays the chest's coins a second time, and only once for an opening.
    EXPECT_TRUE(ask(calls::RAISE_REWARD).isSuccess());
    EXPECT_THAT(refusalOf(ask(calls::RAISE_REWARD)), HasSubstr("no opening"));

    // 479 seconds are one short of eight minutes; the next second makes 480 and opens the chest.
    now += 479s;
    EXPECT_THAT(refusalOf(ask(calls::OPEN_REWARD)), HasSubstr("not ready"));
    now += 1s;
    EXPECT_TRUE(ask(calls::OPEN_REWARD).isSuccess());
    // Two openings and one raise; the refused calls added nothing.
    EXPECT_EQ(coinsGained(), 3 * standin::CHEST_COINS);
}

TEST_F(ApiServerTest, APackIsHandedOverOnceAndOnlyForItsOwnPriceAndPurchase)
{
    // Only the price varies, so a refusal of the order comes from the amount alone.
    const auto order = [&](int price) {
        return ask(calls::ADD_ORDER, {{"productId", 101},
                                      {"productName", "10000 coins"},
                                      {"productType", 1},
                                      {"count", 10000},
                                      {"amount", price},
                                      {"spentType", 9},
                                      {"payType", 2},
                                      {"thirdPartyId", "coins_10000"}});
    };
    // Gives an empty string when the purchase was accepted.
    const auto validate = [&](const ApiAnswer& placed, const char* purchase) {
        return refusalOf(ask(calls::VALIDATE_PURCHASE,
                             {{"plateType", 2}, {"orderNo", placed.data()}, {"purchaseToken", purchase}}));
    };
    EXPECT_THAT(refusalOf(order(1)), HasSubstr("amount is wrong"));

    const ApiAnswer first = order(99);
    // The refused purchase must leave the order unpaid, as the next line pays that same order.
    EXPECT_THAT(validate(first, "test-purchase-diamonds_300-1"), HasSubstr("not for the order's product"));
    EXPECT_EQ(validate(first, "test-purchase-coins_10000-1"), "");
    // A fresh purchase cannot pay an order twice, and in the next line a used purchase cannot pay
    // a fresh order.
    EXPECT_THAT(validate(first, "test-purchase-coins_10000-2"), HasSubstr("no unpaid order"));
    EXPECT_THAT(validate(order(99), "test-purchase-coins_10000-1"), HasSubstr("has been used"));
    EXPECT_EQ(coinsGained(), 10000);
    EXPECT_TRUE(account().hasPurchased);
}

TEST_F(ApiServerTest, ADeviceBoundToFacebookEntersThroughFacebookAlone)
{
    const auto bind = [&](const std::string& token, const std::string& secret) {
        return refusalOf(ask(calls::BIND_FACEBOOK, {{"thirdPartyUserId", "test-facebook-user-7"},
                                                    {"thirdPartyToken", token},
                                                    {"thirdPartySecret", secret},
                                                    {"type", 2}}));
    };
    const std::string secret = AppConfig::getInstance()->bindSecret;
    EXPECT_THAT(bind("test-facebook-token-8", secret), HasSubstr("thirdPartyToken is wrong"));
    EXPECT_THAT(bind("test-facebook-token-7", "guess"), HasSubstr("thirdPartySecret is wrong"));
    // Both refused attempts left the device unbound, so a visitor login still gives the same
    // player.
    EXPECT_EQ(ask(calls::VISITOR_LOGIN, DEVICE_FIELDS).data()["id"].asInt(), player().getIdx());

    EXPECT_EQ(bind("test-facebook-token-7", secret), "");

    // The same fields as before the binding now get a result code of their own and no player.
    EXPECT_EQ(ask(calls::VISITOR_LOGIN, DEVICE_FIELDS).resultCode(), 301);
    const ApiAnswer login =
        ask(calls::FACEBOOK_LOGIN, DEVICE_FIELDS + ApiFields{{"fbToken", "test-facebook-token-7"},
                                                             {"fbUserId", "test-facebook-user-7"}});
    // Binding keeps the account: the Facebook login leads to the id that the visitor had.
    EXPECT_EQ(login.data()["id"].asInt(), player().getIdx());
    EXPECT_NE(login.data()["loginType"].asInt(), 0);
}

TEST_F(ApiServerTest, AVisitorBindsAPhoneAndResetsItsPassword)
{
    ask(calls::BIND_PHONE, phoneWithCode(1) + ApiFields{{"password", PASSWORD}, {"natilityId", 1}});
    EXPECT_EQ(logInByPhone(PASSWORD).data()["id"].asInt(), player().getIdx());
    // A number that belongs to an account gets no further code of type 1; the reset below asks for
    // type 3.
    EXPECT_THAT(refusalOf(ask(calls::SEND_SMS_CODE, PHONE_FIELDS + ApiFields{{"codeType", 1}})),
                HasSubstr("already"));

    const ApiFields reset = phoneWithCode(3) + ApiFields{{"newPwd", NEW_PASSWORD}};
    EXPECT_EQ(ask(calls::RESET_PASSWORD, reset).data()["id"].asInt(), player().getIdx());

    // The same fields again: the first reset used the code up.
    EXPECT_THAT(refusalOf(ask(calls::RESET_PASSWORD, reset)), HasSubstr("Ask for a code"));
    // The reset also ends the session, so the token that this client still holds is no longer
    // known.
    EXPECT_THAT(refusalOf(ask(calls::SIGN_IN_DAYS)), HasSubstr("token is unknown"));
    EXPECT_THAT(refusalOf(logInByPhone(PASSWORD)), HasSubstr("Wrong number or password"));
    EXPECT_TRUE(logInByPhone(NEW_PASSWORD).isSuccess());
}

TEST_F(ApiServerTest, AnSmsCodeRunsOutWithTimeAndWithWrongGuesses)
{
    const auto check = [&](const ApiFields& fields) {
        return refusalOf(ask(calls::CHECK_SMS_CODE, fields + ApiFields{{"codeType", 1}}));
    };
    ApiFields right = phoneWithCode(1);
    // A check does not use the code up: ten minutes later it is refused as expired, not as
    // missing.
    EXPECT_EQ(check(right), "");
    now += 10min;
    EXPECT_THAT(check(right), HasSubstr("expired"));

    right = phoneWithCode(1);
    // Five wrong guesses spend the code, so that even the right one is then refused. The guesses 0
    // to 4 must not be the code itself.
    for (int guess = 0; guess < 5; ++guess)
        EXPECT_THAT(check(PHONE_FIELDS + ApiFields{{"smsCode", guess}}), HasSubstr("wrong"));
    EXPECT_THAT(check(right), HasSubstr("expired"));
}

TEST_F(ApiServerTest, AccountsSurviveARestartInAPrivateFileThatHoldsNoPassword)
{
    // Makes a second account beside the visitor's. The client stays the visitor, so both can be
    // compared after the restart.
    const ApiAnswer signUp =
        ask(calls::PHONE_REGISTER,
            phoneWithCode(1) + DEVICE_FIELDS + ApiFields{{"password", PASSWORD}, {"natilityId", 19}});
    signIn();
    const int visitor = player().getIdx();
    const std::string nickname = account().nickname;

    // With the client restarted too, nothing that player() shows can be left over in its memory.
    restartClient();
    restartServers(2);
    logIn();

    EXPECT_EQ(player().getIdx(), visitor);
    EXPECT_EQ(player().getPlayerInfo().nikeName, nickname);
    EXPECT_EQ(player().getMoney(), Accounts::STARTING_COINS + standin::SIGN_IN_COINS[0]);
    EXPECT_EQ(logInByPhone(PASSWORD).data()["id"], signUp.data()["id"]);

    // value() throws if the file cannot be read, so a missing file does not pass for one without
    // the password.
    EXPECT_THAT(engine::readWritableFile("standin-accounts.json").value(), Not(HasSubstr(PASSWORD)));
    using std::filesystem::perms;
    // Compared for equality, so one more permission for anyone fails. The call to status is found
    // through the namespace of its path argument.
    for (const char* file : {"standin-accounts.json", "standin-key.pem"})
        EXPECT_EQ(status(engine::writablePath(file)).permissions(), perms::owner_read | perms::owner_write)
            << file;
}

TEST_F(ApiServerTest, SaysWhyItCannotStartAndLeavesADamagedFileAlone)
{
    // Starts a second set of servers in a folder of its own and gives the error's text, or an
    // empty string if they started; they stop again at once.
    const auto failureAt = [&](const std::string& where) -> std::string {
        try {
            standin::StandIn({.dataFolder = scratchFolder / "second", .address = where});
            return "";
        } catch (const std::runtime_error& error) {
            return error.what();
        }
    };
    // The fixture's own servers hold this port while the test runs.
    EXPECT_THAT(failureAt(address), HasSubstr("port 9443 of " + address + " is already in use"));
    EXPECT_THAT(failureAt("0.0.0.0"), HasSubstr("not a loopback address"));

    const auto file = scratchFolder / "second" / "standin-accounts.json";
    // The first text breaks off inside a name and is no JSON; the second is valid JSON whose id is
    // a string instead of a number.
    for (const char* damaged : {R"([{"id": 100001, "coi)", R"([{"id": "100001"}])"}) {
        ASSERT_TRUE(engine::replaceFile(file, damaged));
        // The port is still taken here, yet the damage is what gets reported: the accounts are
        // read before the port is opened.
        EXPECT_THAT(failureAt(address), HasSubstr("is damaged"));
        EXPECT_EQ(engine::readFile(file), damaged);
    }
}

} // namespace
