/*
 * Checks signatures, times and small texts against fixed results, with the salts, the clock and
 * the time zone set by the tests themselves.
 */
#include "core/AppConfig.h"
#include "core/utils/Signatures.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "support/StageTest.h"

#include <climits>
#include <ctime>

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;
using UtilsTest = StageTest;

TEST_F(UtilsTest, SignaturesAreTheMd5OfTheirFieldsAndSalt)
{
    AppConfig::getInstance()->wsSalt = "ws";
    AppConfig::getInstance()->httpSalt = "http";
    std::string digest = "old";
    // The input ends at the zero byte, so this is the digest of "abc", and it replaces the old
    // content.
    setMd5("abc\0def"s, &digest, false);

    EXPECT_EQ(digest, "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(getWSSign(-17, "token", "5"), "62e93a202031a831a77ff1ca5ae5c67e");
    EXPECT_EQ(getHttpSign("", "5"), "E2C4791825B50BF43E173B6F50E76263");
}

TEST_F(UtilsTest, TheDateIsLocalButMessageTimesAreTheServers)
{
    // POSIX counts offsets westwards, so EAST-13 is 13 hours ahead of UTC: 12:05:03 on 3 September
    // becomes 01:05:03 on the 4th.
    setenv("TZ", "EAST-13", 1);
    tzset();
    now += 5min + 3s + 42ms;

    EXPECT_EQ(getTime(), "1725365103042");
    EXPECT_EQ(getTenTimeSecond(), 1725365103);
    EXPECT_THAT(getLocationYMD(), ElementsAre(2024, 9, 4));
    EXPECT_EQ(getTimeString(), "01:05:03 Sept 04 2024");
    // Eight hours ahead of UTC whatever TZ says, so 0 reads 08:00.
    EXPECT_EQ(timeSpanToTime(0), "1970.01.01    08:00");
    EXPECT_EQ(timeSpanToTime(1704042300), "2024.01.01    01:05");
    EXPECT_NE(timeSpanToTime(INT64_MAX), "");

    // The zone belongs to the whole process and would reach later tests.
    unsetenv("TZ");
    tzset();
}

TEST_F(UtilsTest, TextsAreSplitAndCounted)
{
    // Separators at the ends or side by side give empty parts; an empty text gives no part at all.
    EXPECT_THAT(split("_a__b_", "_"), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(split("abc", "_"), ElementsAre("abc"));
    EXPECT_THAT(split("", "_"), ElementsAre());
    // The emoji counts as one, though it takes four bytes in UTF-8.
    EXPECT_EQ(stringLength("aم😀"), 3);
}

TEST_F(UtilsTest, TheWinRateIsTheTrueOne)
{
    EXPECT_EQ(winRateText(1, 3), "33.33%");
    EXPECT_EQ(winRateText(INT_MAX, INT_MAX), "100.00%");
    // No games played must not lead to a division by zero.
    EXPECT_EQ(winRateText(0, 0), "0.00%");
    EXPECT_EQ(winsText(7, 20), "7 of 20");
}

TEST_F(UtilsTest, AnAmountCarriesOneSign)
{
    // INT_MIN has no positive counterpart in an int, so its sign cannot be split off by negating
    // it.
    for (const auto& [amount, text] : {std::pair{5, "+5"}, {-5, "-5"}, {0, "+0"}, {INT_MIN, "-2147483648"}})
        EXPECT_EQ(signedAmountText(amount), text) << amount;
}
