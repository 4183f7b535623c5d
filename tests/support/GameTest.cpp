/*
 * Sets up the state that tests of a logged-in game start from, at first and after each restart.
 */
#include "support/GameTest.h"

#include "Hall/utils/HallWSController.h"
#include "core/services/LanguageInfo.h"

void FirstRunTest::onRestart()
{
    api.clear();
}

void FirstRunTest::useArabic()
{
    LanguageInfo::getInstance()->setLanguage(LanguageInfo::Language::Arabic);
}

void GameTest::onRestart()
{
    // Old requests go before the new login, so that clearing cannot drop anything the login asks
    // for.
    FirstRunTest::onRestart();
    logIn();
}

HallPlayerInfo GameTest::myProfile()
{
    return {.money = 25'000,
            .gold = 120,
            .exp = 420,
            .idx = MY_ID,
            .faceId = 1,
            .nikeName = "Layla",
            .faceUrl = "https://avatars.quontaplay.invalid/1.png",
            .placeId = -1,
            .country = 19,
            .level = 3,
            .winRate = {{LUDO_GAME_ID, 7, 20}, {DOMINO_GAME_ID, 1, 3}}};
}

void GameTest::logIn()
{
    player().setInfo(MY_ID, MY_TOKEN);
    player().setIsGuest(true);
    player().setPlayerInfo(myProfile());
    HallWSController::getInstance()->login(MY_ID, MY_TOKEN);
    // Opens the connection without a frame; the login must have begun one, or this throws.
    hall.accept();
    hall.clear();
}
