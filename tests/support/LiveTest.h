#pragma once

#include "StandIn.h"
#include "core/account/PlayerLoginInfo.h"
#include "support/FakeActivity.h"
#include "support/FakeAudio.h"
#include "support/MeteredNetwork.h"
#include "support/StageTest.h"

/// The real client, freshly installed, against the stand-in servers over real sockets on a loopback address
/// of this process's own.
///
/// Both sides live by the test's clock. Before each frame the servers' timers move on by that frame, and then
/// everything on its way is delivered and answered, however long the machine takes. So a request made in one
/// frame has its answer in the next, and a test runs the same way every time.
///
/// Whatever the servers refuse fails the test, unless the test takes it with `servers().takeRefusals()`.
class LiveTest : public StageTest {
protected:
    LiveTest();
    void TearDown() override;
    void onFrame(float seconds) override;
    void onRestart() override;
    /// Lets the client handle what has arrived; false if nothing had.
    virtual bool runClientJobs();

    standin::StandIn& servers() { return *servers_; }
    /// Stops the servers and starts them from their files, with another run of luck for another `seed`.
    /// Every connection drops, and the client is not told.
    void restartServers(std::uint32_t seed = 1);
    /// Quits the game and leaves it ready to be launched again; the servers go on.
    void restartClient() { restart(); }

    /// Logs in as this device's visitor, with no scene. The hall connection is left open, with no receiver.
    void logIn();

    static PlayerLoginInfo& player() { return *PlayerLoginInfo::getInstance(); }
    /// The servers' side of the player who is logged in.
    const standin::Account& account() { return servers().accounts().get(player().getIdx()); }

    /// Where the servers listen.
    const std::string address;
    FakeActivity activity;
    FakeAudio audio;

private:
    void configureClient();
    void deliverEverything();
    bool isQuiet() const;
    void failOnRefusals();

    MeteredNetwork network_;
    std::unique_ptr<standin::StandIn> servers_;
    /// What the client has sent that these servers will never see, because a restart came between.
    std::uint64_t messagesLost_ = 0;
};
