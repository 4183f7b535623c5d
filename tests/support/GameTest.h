#pragma once

#include "core/account/PlayerLoginInfo.h"
#include "support/FakeApi.h"
#include "support/FakeAudio.h"
#include "support/FakeSockets.h"
#include "support/StageTest.h"

/// The game as it is first installed, with the test playing every server. Nobody is logged in.
class FirstRunTest : public StageTest {
protected:
    /// Requests die with the process that made them.
    void onRestart() override;

    static PlayerLoginInfo& player() { return *PlayerLoginInfo::getInstance(); }
    /// Stores Arabic as the language; call it before building what is to be shown.
    static void useArabic();

    FakeApi api;
    FakeServer hall;
    /// The Ludo or the Domino server, once the client has connected to one.
    FakeServer game;
    FakeAudio audio;

private:
    FakeSockets sockets_{hall, game};
};

/// The game after a login: a visitor with a profile, and an open hall connection with no receiver
/// on which nothing has been sent. A restart logs the same player in again.
class GameTest : public FirstRunTest {
protected:
    static constexpr int MY_ID = 1234;
    static constexpr const char* MY_TOKEN = "token-of-1234";

    GameTest() { logIn(); }
    void onRestart() override;

    /// "Layla", level 3, with 25,000 coins, 120 diamonds, 7 of 20 Ludo games and 1 of 3 Domino games won.
    static HallPlayerInfo myProfile();

private:
    void logIn();
};
