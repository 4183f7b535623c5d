/*
 * Runs the client against servers in the same process and makes real sockets behave predictably.
 * Each frame drains all traffic, advances the servers' timers and drains again before the stage
 * moves. Draining alternates client jobs with server polls until the counts of `MeteredNetwork`
 * and the servers agree. Restarts of either side have to bring those counts back in line, or the
 * wait would not end.
 */
#include "support/LiveTest.h"

#include "Hall/utils/HallApi.h"
#include "Hall/utils/HallConversions.h"
#include "Hall/utils/HallLoginInfo.h"
#include "Hall/utils/HallWSController.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "base/MainQueue.h"
#include "core/AppConfig.h"
#include "core/net/ParseMessage.h"
#include "core/services/PlatformManager.h"
#include "storage/Files.h"

#include <unistd.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// Real time after which a delivery counts as stuck. It ends a broken test, and never a slow one.
constexpr auto GIVE_UP_AFTER = 60s;

/// No two running processes have the same, and none has the 127.0.x.x of a game that is being played.
std::string addressOfThisProcess()
{
    const int id = getpid();
    return "127." + std::to_string(1 + (id >> 16)) + '.' + std::to_string(id >> 8 & 255) + '.' +
           std::to_string(id & 255);
}

} // namespace

LiveTest::LiveTest() : address(addressOfThisProcess())
{
    configureClient();
    restartServers();
}

void LiveTest::TearDown()
{
    failOnRefusals();
    StageTest::TearDown();
}

void LiveTest::onFrame(float seconds)
{
    // What the last frame sent arrives before any time-out of this one.
    deliverEverything();
    servers_->advance(seconds);
    // Answers to what the timers just sent are in before the stage takes its step.
    deliverEverything();
}

void LiveTest::onRestart()
{
    // The restart discarded the queued jobs, so these transfers may never report their end, and
    // `isQuiet` would wait for them in vain.
    network_.forgetTransfers();
    configureClient();
    deliverEverything();
}

// The constructor already delivers, and at that point this version runs even if a derived fixture
// overrides it.
bool LiveTest::runClientJobs()
{
    return runMainThreadJobs();
}

// Needed again after a client restart, because the services were forgotten and the configuration
// with them.
void LiveTest::configureClient()
{
    AppConfig& config = *AppConfig::getInstance();
    config.hallHost = address;
    config.apiHost = address + ':' + std::to_string(standin::API_PORT);
    config.webHost = address + ':' + std::to_string(standin::WEB_PORT);
}

void LiveTest::restartServers(std::uint32_t seed)
{
    // Refusals are collected before the old servers go, as they would be lost with them. The old
    // servers are destroyed before the new ones are built, since both use the same address and
    // data folder.
    if (servers_) {
        deliverEverything();
        failOnRefusals();
        servers_.reset();
    }
    servers_ = std::make_unique<standin::StandIn>(
        standin::Options{.dataFolder = scratchFolder / "data",
                         .secrets = standin::readSecrets(packagedPath(AppConfig::PACKAGED_FILE)),
                         .address = address,
                         .seed = seed,
                         .wallClock = wallClockNow});
    deliverEverything();
}

void LiveTest::logIn()
{
    PlatformManager& platform = *PlatformManager::getInstance();
    HallWSController& hall = *HallWSController::getInstance();

    hall.setOnRecvCallback([&hall](int, const char* data, int len) {
        player().setPlayerInfo(toPlayerInfo(parseMessage<LoginResponse>(data, len).value()));
        // This may destroy the running lambda, so it comes last.
        hall.setOnRecvCallback({});
    });
    callApi(calls::VISITOR_LOGIN,
            {{"deviceId", platform.getDeviceId()},
             {"deviceType", platform.getDeviceType()},
             {"downloadChaneId", platform.getDownloadChanelId()},
             {"language", platform.getLanguage()}},
            [&hall](const ApiAnswer& answer) {
                const HallLoginInfo login(answer.text());
                player().setInfo(login.getId(), login.getToken());
                hall.login(login.getId(), login.getToken());
            });
    deliverEverything();

    if (player().getPlayerInfo().idx == 0)
        throw std::runtime_error("the visitor could not log in");
}

void LiveTest::deliverEverything()
{
    // Measured in real time, because the test's clock stands still during a delivery.
    const auto deadline = std::chrono::steady_clock::now() + GIVE_UP_AFTER;
    // A job may leave the rest of a slow delivery to another job.
    while (runClientJobs() || !isQuiet()) {
        if (std::chrono::steady_clock::now() > deadline)
            throw std::runtime_error("something between the client and the servers never arrives");
        servers_->poll(1ms);
    }
    // After a restart this takes up the difference: with 12 messages sent and 0 received, 12 are
    // lost, and the next is settled at 1 + 12 = 13.
    messagesLost_ = network_.messagesSent() - servers_->traffic().messagesReceived;
}

bool LiveTest::isQuiet() const
{
    const standin::Traffic traffic = servers_->traffic();
    // Without connections the message counts need not agree, since what was sent on a dropped one
    // can no longer arrive.
    return !network_.isWaiting() && !traffic.isDelivering && traffic.connections == network_.connections() &&
           (traffic.connections == 0 || traffic.messagesReceived + messagesLost_ == network_.messagesSent());
}

void LiveTest::failOnRefusals()
{
    for (const std::string& refusal : servers_->takeRefusals())
        ADD_FAILURE() << refusal;
}
