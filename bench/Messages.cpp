/*
 * Measures how WebSocket messages reach the client: a thread polls the server, which sends
 * numbered messages, while the benchmark's thread steps the client's frames. A measurement
 * connects once, then in each round sends a count as text and steps frames until the replies are
 * in. The receive callback compares each reply with the number due next, so an altered or swapped
 * message counts as wrong.
 */
#include "Measurements.h"
#include "core/net/WSController.h"
#include "harness/Samples.h"
#include "support/LiveTest.h"

#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr int COMMAND = 1;
constexpr std::uint16_t PORT = 9099;
constexpr std::size_t PAYLOAD_BYTES = 100;
constexpr double GIVE_UP_MILLISECONDS = 30'000;

std::string payloadOf(int number)
{
    std::string payload = std::to_string(number);
    // Pads with dots to a fixed length: 42 becomes "42" and 98 dots, and different numbers still
    // give different payloads.
    payload.resize(PAYLOAD_BYTES, '.');
    return payload;
}

/// A client whose frames run in real time, and a server on a thread of its own that sends what it is asked
/// for.
class Messages : public LiveTest {
public:
    Figures burst(benchmark::State& state)
    {
        constexpr int count = 10'000;
        connect();
        Samples longestFrames;
        for (auto _ : state) {
            request(count);
            longestFrames.add(runFramesUntil([this] { return received_ == count; }));
        }
        // The wrong messages add up over all rounds, while the time is the median of each round's
        // longest frame.
        return {{"10,000 messages: altered or out of order", static_cast<double>(wrong_), "messages", 0},
                {"10,000 messages: longest frame", longestFrames.median(), "ms", 50}};
    }

    Figures single(benchmark::State& state)
    {
        connect();
        Samples frames;
        for (auto _ : state) {
            request(1);
            std::this_thread::sleep_for(50ms); // ample for it to arrive
            int waited = 0;
            runFramesUntil([&] {
                // Counts the checks that find nothing, each followed by one frame, so a message
                // handed over in the first frame gives 1.
                waited += received_ == 0;
                return received_ > 0;
            });
            frames.add(waited);
        }
        return {{"A message that has arrived is received in", frames.median(), "frames", 1}};
    }

private:
    void connect()
    {
        transport_.serveWebSocket(PORT, {std::bind_front(&Messages::answer, this), [](standin::PeerId) {}});
        server_ = std::jthread([this](const std::stop_token& stop) {
            while (!stop.stop_requested())
                transport_.poll(10ms);
        });

        client_.setOnRecvCallback([this](int command, const char* data, int length) {
            wrong_ += command != COMMAND || std::string(data, length) != payloadOf(received_);
            ++received_;
        });
        client_.connect("ws://" + address + ':' + std::to_string(PORT), [this] { isOpen_ = true; });
        runFramesUntil([this] { return isOpen_; });
    }

    void request(int count)
    {
        // Must come before the request: a count left at 10,000 would end the next burst's wait
        // before a frame ran. The callback's numbering also starts from 0 again, as the server's
        // does.
        received_ = 0;
        client_.sendMsg(std::to_string(count), COMMAND);
    }

    void answer(standin::PeerId peer, std::string_view request)
    {
        // Four bytes, the payload's length in the first and the command in the last. A length
        // above 255 would not fit in that one byte.
        const std::string head{static_cast<char>(PAYLOAD_BYTES), 0, 0, COMMAND};
        const int count = std::stoi(std::string(request.substr(head.size())));
        for (int number = 0; number < count; ++number)
            transport_.send(peer, head + payloadOf(number));
    }

    /// Returns the milliseconds of the longest of them.
    static double runFramesUntil(const std::function<bool()>& isDone)
    {
        double longest = 0;
        for (const Stopwatch waiting; !isDone();) {
            require(waiting.milliseconds() < GIVE_UP_MILLISECONDS, "messages are lost");
            const Stopwatch frame;
            engine::stage().step(FRAME);
            longest = std::max(longest, frame.milliseconds());
            std::this_thread::sleep_for(std::chrono::duration<float>(FRAME));
        }
        return longest;
    }

    standin::Transport transport_{address};
    // Declared after the transport and so destroyed before it: the destructor stops and joins the
    // thread while the transport it polls still exists.
    std::jthread server_;
    WSController client_;
    bool isOpen_ = false;
    int received_ = 0;
    int wrong_ = 0;
};

} // namespace

Measurements messageMeasurements()
{
    return {measurement("messages/single", 9, &Messages::single),
            measurement("messages/burst", 5, &Messages::burst)};
}
