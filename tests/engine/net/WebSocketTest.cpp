/*
 * Tests the WebSocket client against scripted servers that speak the protocol by hand.
 * shakeHands() answers the client's upgrade request, and frameOf() and readFrame() write and read
 * single frames. The fixture turns the socket's callbacks into a list of strings, "open", each
 * message and "close", which the tests compare as a whole. Scripts run on the server's threads and
 * only the frames run by the waiting helpers advance the test, so what a script writes to is read
 * after its server is destroyed.
 */
#include "net/WebSocket.h"
#include "LoopbackServer.h"
#include "support/StageTest.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// The high bit marks a complete message and the low four bits give its kind: 2 for binary data
// here, 8 for closing below.
constexpr char BINARY = '\x82';
constexpr char CLOSE = '\x88';

void shakeHands(Peer& client)
{
    constexpr std::string_view keyField = "Sec-WebSocket-Key: ";
    const std::string head = client.readHead();
    // The key is 16 bytes in Base64, hence 24 characters. The server proves that it speaks the
    // protocol by hashing the key together with this fixed text.
    const std::string challenge =
        head.substr(head.find(keyField) + keyField.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(challenge.data()), challenge.size(), digest);
    // 20 bytes of digest become 28 characters. EVP_EncodeBlock() also writes a zero after them,
    // which falls on the string's own terminator.
    std::string proof(28, ' ');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(proof.data()), digest, sizeof digest);
    client.write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                 "Sec-WebSocket-Accept: " +
                 proof + "\r\n\r\n");
}

/// For payloads under 126 bytes, as is `readFrame`.
std::string frameOf(const std::string& payload)
{
    // The second byte is the length itself, without the mask bit, since a server sends its frames
    // unmasked: "hello" becomes 0x82, 5 and the text. The values 126 and 127 would announce a
    // longer length field.
    return std::string{BINARY, static_cast<char>(payload.size())} + payload;
}

std::pair<char, std::string> readFrame(Peer& client)
{
    // A client masks its frames, so two bytes of header are followed by four of mask, and payload
    // byte i is combined with mask byte i % 4. A connection that ends early gives an empty pair.
    const std::string head = client.read(6);
    if (head.size() < 6)
        return {};
    std::string payload = client.read(head[1] & 0x7F);
    for (std::size_t i = 0; i < payload.size(); ++i)
        payload[i] ^= head[2 + i % 4];
    return {head[0], payload};
}

} // namespace

class WebSocketTest : public StageTest {
protected:
    void open(const std::string& url)
    {
        events.clear();
        socket =
            webSocketClient().open(url, {[this] { events.push_back("open"); },
                                         [this](std::string_view message) { events.emplace_back(message); },
                                         [this] { events.push_back("close"); }});
    }

    bool awaitEvents(std::size_t count)
    {
        // More events than asked for also end the wait, so the tests compare the full list
        // afterwards.
        return runFramesUntil([&] { return events.size() >= count; });
    }
    static bool awaitNoSockets()
    {
        return runFramesUntil([] { return liveSocketCount() == 0; });
    }

    // Resetting this closes the connection from the client's side, even while the server is still
    // talking.
    std::unique_ptr<WebSocket> socket;
    std::vector<std::string> events;
};

TEST_F(WebSocketTest, TalksToEitherFormOfAddress)
{
    // After one echo the script returns and the server ends the connection, which gives the third
    // event, "close".
    const LoopbackServer echo([](Peer& client) {
        shakeHands(client);
        client.write(frameOf(readFrame(client).second));
    });
    for (const char* scheme : {"ws://", ""}) {
        open(scheme + echo.address());
        ASSERT_TRUE(awaitEvents(1));
        socket->send("hello");
        ASSERT_TRUE(awaitEvents(3));
        EXPECT_THAT(events, ElementsAre("open", "hello", "close"));
    }
}

TEST_F(WebSocketTest, AConnectionThatCannotBeMadeOnlyCloses)
{
    const LoopbackServer webServer([](Peer& client) { client.write("HTTP/1.1 404 Not Found\r\n\r\n"); });
    // In turn: a server that refuses the upgrade, a port where nothing is expected to listen, a
    // port that is no number, a missing host and an empty address.
    for (const std::string& url :
         std::vector<std::string>{webServer.address(), "127.0.0.1:1", "127.0.0.1:x", ":0", ""}) {
        open(url);
        // Sent before the outcome is known: the message must be dropped without an event of its
        // own.
        socket->send("lost");
        ASSERT_TRUE(awaitEvents(1));
        EXPECT_THAT(events, ElementsAre("close")) << url;
    }
    EXPECT_TRUE(awaitNoSockets());
}

TEST_F(WebSocketTest, ClosingSendsTheLastMessagesAndThenHearsNothingEvenOfAServerThatHangs)
{
    std::vector<std::pair<char, std::string>> heard;
    {
        const LoopbackServer server([&](Peer& client) {
            shakeHands(client);
            // Elements in braces are evaluated from left to right, so the frames are read in the
            // order in which they came.
            heard = {readFrame(client), readFrame(client), readFrame(client)};
            client.write(frameOf("too late"));
            client.waitForClose();
        });
        open(server.address());
        ASSERT_TRUE(awaitEvents(1));
        socket->send("one");
        socket->send("two");
        socket.reset();
        // Checked while the server still waits for the client to close, so the client cannot be
        // relying on the server to end first.
        EXPECT_TRUE(awaitNoSockets());
    }
    // Leaving the block joined the server's thread, so `heard` can be read without a lock.
    EXPECT_THAT(heard, ElementsAre(std::pair(BINARY, "one"), std::pair(BINARY, "two"), testing::Key(CLOSE)));
    EXPECT_THAT(events, ElementsAre("open"));
}

TEST_F(WebSocketTest, ASocketMayBeClosedFromItsOwnEvent)
{
    const LoopbackServer server([](Peer& client) {
        shakeHands(client);
        client.write(frameOf("first") + frameOf("second"));
    });
    // Only onMessage is given, so the client must manage without the other two handlers. Both the
    // message and the handler are still used after the reset, and must outlive the socket until
    // the handler returns.
    socket = webSocketClient().open(server.address(), {.onMessage = [this](std::string_view message) {
                                        socket.reset();
                                        events.emplace_back(message);
                                    }});

    ASSERT_TRUE(awaitEvents(1));
    ASSERT_TRUE(awaitNoSockets());
    // One more frame, in which the second message would show if it were still delivered.
    step();
    EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(WebSocketTest, ABurstArrivesWholeAndInOrder)
{
    std::vector<std::string> expected{"open"};
    std::string burst;
    for (int number = 0; number < 10'000; ++number)
        burst += frameOf(expected.emplace_back(std::to_string(number)));
    expected.push_back("close");
    const LoopbackServer server([&](Peer& client) {
        shakeHands(client);
        client.write(burst);
    });

    open(server.address());

    ASSERT_TRUE(awaitEvents(expected.size()));
    EXPECT_EQ(events, expected);
}
