/*
 * Runs a WSController against the test's game server and checks both directions of the wire. A
 * frame is a header of four bytes followed by the payload: the payload length in two bytes, low
 * byte first, then a byte that is sent as zero and ignored on arrival, then the command. Frames
 * that arrive while there is no receiver wait in the connection, and setting a receiver hands them
 * over at once.
 */
#include "core/net/WSController.h"
#include "Hall/utils/protobuf/GameHall.pb.h"
#include "core/net/ParseMessage.h"
#include "support/GameTest.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class WSControllerTest : public FirstRunTest {
protected:
    WSControllerTest() { connect(); }

    void connect()
    {
        connection.connect("ws://table:1", {});
        game.accept();
    }

    // Logs each frame as name, command, colon and payload, so an empty frame of command 1 reads
    // "a1:" for the receiver "a".
    WSController::Receiver recorder(std::string name = "")
    {
        return [this, name](int cmd, const char* data, int len) {
            received.push_back(name + std::to_string(cmd) + ':' + std::string(data, len));
        };
    }

    WSController connection;
    std::vector<std::string> received;
};

TEST_F(WSControllerTest, FramesWhatFitsAndOnlyWhileConnected)
{
    // 300 is 0x012C and goes out as 2C 01; command 83 is 0x53.
    const std::string payload(300, 'x');
    connection.sendMsg(payload, 83);
    connection.sendMsg("", 40);
    // One byte more than a length of two bytes can express, so the whole message is dropped.
    connection.sendMsg(std::string(65536, 'x'), 1);
    connection.closeConnect();
    connection.closeConnect();
    connection.sendMsg("late", 2);

    EXPECT_THAT(game.sentFrames(), ElementsAre("\x2C\x01\x00\x53"s + payload, "\0\0\0\x28"s));
}

TEST_F(WSControllerTest, DeliversExactlyThePayloadOfWholeFrames)
{
    connection.setOnRecvCallback(recorder());
    const std::string longest(65535, 'x');

    // In turn: a payload of two bytes with a trailer that is cut off, nothing at all, less than a
    // header, a frame that claims three bytes but brings two, and a whole empty frame. Command
    // 0xFF is read as a signed byte and arrives as -1. The literals are split because a hex escape
    // would swallow the letters a and b as further digits.
    for (const std::string& message : {"\x02\0\x7F\x0A"
                                       "abTRAILER"s,
                                       ""s, "\0\0\0"s,
                                       "\x03\0\0\x0B"
                                       "ab"s,
                                       "\0\0\0\xFF"s})
        game.pushBytes(message);
    game.push(12, longest);

    EXPECT_THAT(received, ElementsAre("10:ab", "-1:", "12:" + longest));
}

TEST_F(WSControllerTest, WaitingFramesGoOnceEachToWhoeverIsTheReceiverByThen)
{
    for (int command = 1; command <= 4; ++command)
        game.push(command, "");
    // An empty receiver counts as none, so the four frames go on waiting.
    connection.setOnRecvCallback({});

    const auto emptiesItself = [this, record = recorder("b")](int cmd, const char* data, int len) {
        // Replaces the receiver that is just running, whose captured record is still used on the
        // next line.
        connection.setOnRecvCallback({});
        record(cmd, data, len);
    };
    // "a" takes frame 1 and hands over to the next receiver in the middle of the delivery; "b"
    // takes frame 2 and leaves nobody, so 3 and 4 wait for "c".
    connection.setOnRecvCallback([&, record = recorder("a")](int cmd, const char* data, int len) {
        record(cmd, data, len);
        connection.setOnRecvCallback(emptiesItself);
    });
    EXPECT_THAT(received, ElementsAre("a1:", "b2:"));

    connection.setOnRecvCallback(recorder("c"));
    EXPECT_THAT(received, ElementsAre("a1:", "b2:", "c3:", "c4:"));
}

TEST_F(WSControllerTest, FramesWaitOnceTheReceiversOwnerHasLeft)
{
    engine::Node& owner = show(engine::make<engine::Node>());
    // Ties the receiver to owner: once that node is removed, the frame is kept for the next
    // receiver instead.
    connection.setOnRecvCallback(owner, recorder("gone"));
    owner.removeFromParent();

    game.push(1, "");
    connection.setOnRecvCallback(recorder("next"));

    EXPECT_THAT(received, ElementsAre("next1:"));
}

TEST_F(WSControllerTest, ANewConnectionEndsTheOldOneAndDropsItsFrames)
{
    game.push(1, "old");
    connect();
    connection.setOnRecvCallback(recorder());

    EXPECT_EQ(game.connections(), 1);
    EXPECT_THAT(received, IsEmpty());
}

TEST(ParseMessageTest, DropsWhatIsBrokenOnTheWireButNotWhatLacksFields)
{
    // The last field announces 0x7F, that is 127, bytes and none follow.
    EXPECT_FALSE(parseMessage<LoginResponse>("\x08\x0A\x1A\x7F", 4));

    // Holds just field 2 with the value 0, which is enough to be handed on.
    const auto bare = parseMessage<LoginResponse>("\x10\x00", 2);
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->result(), FAILED);
}
