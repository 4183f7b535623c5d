/*
 * Feeds the configuration loader a missing file, a malformed one and an incomplete one, and checks
 * that each yields a message.
 */
#include "core/AppConfig.h"
#include "storage/Files.h"
#include "support/StageTest.h"

using testing::HasSubstr;
using testing::Optional;
using AppConfigTest = StageTest;

TEST_F(AppConfigTest, ABadFileIsExplainedAndChangesNothing)
{
    const auto file = scratchFolder / "other.plist";
    EXPECT_THAT(AppConfig::load(file), Optional(HasSubstr("other.plist cannot be read")));

    ASSERT_TRUE(engine::replaceFile(file, "<plist><dict>"));
    EXPECT_THAT(AppConfig::load(file), Optional(HasSubstr("not a property list")));

    // Well formed but incomplete: apiHost is there and hallHost is not, so the message names the
    // missing key.
    ASSERT_TRUE(
        engine::replaceFile(file, "<plist><dict><key>apiHost</key><string>x</string></dict></plist>"));
    EXPECT_THAT(AppConfig::load(file), Optional(HasSubstr("\"hallHost\"")));

    // The refused file held apiHost "x"; the old address shows that no part of it was kept.
    EXPECT_EQ(AppConfig::getInstance()->apiHost, "127.0.0.1:9443");
    EXPECT_EQ(AppConfig::getInstance()->caPath(), scratchFolder / "data/standin-ca.pem");
}
