/*
 * Pins the wire format of three protobuf schemas: how many enums and messages each file declares,
 * the exact bytes of a few messages, and the values that unset fields read as. A changed field
 * number, type or default that touches these examples fails here.
 */
#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "Hall/utils/protobuf/GameHall.pb.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>

namespace {

using google::protobuf::FileDescriptor;
using testing::ElementsAre;

/// The enums, the messages, and those of them that begin with their own command.
std::array<int, 3> census(const FileDescriptor& file)
{
    int framed = 0;
    for (int index = 0; index < file.message_type_count(); ++index) {
        const auto* field = file.message_type(index)->FindFieldByName("command");
        // Adds one only if `command` is field 1, required and has a default; other messages count
        // in the total alone.
        framed += field && field->number() == 1 && field->is_required() && field->has_default_value();
    }
    return {file.enum_type_count(), file.message_type_count(), framed};
}

// Text that lacks a required field fails the check, as parsing then returns false.
template <class Message>
std::vector<int> bytesOf(const std::string& text)
{
    Message message;
    EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &message));
    std::vector<int> bytes;
    // As plain signed `char`, a byte such as 0xE9 would come out as -23 and match nothing.
    for (const unsigned char byte : message.SerializeAsString())
        bytes.push_back(byte);
    return bytes;
}

TEST(ProtocolsTest, TheSchemasAreWhole)
{
    EXPECT_THAT(census(*Command_descriptor()->file()), ElementsAre(16, 88, 67));
    EXPECT_THAT(census(*ChessGame::Command_descriptor()->file()), ElementsAre(20, 58, 43));
    EXPECT_THAT(census(*ClientDomino::Command_descriptor()->file()), ElementsAre(12, 39, 25));
}

TEST(ProtocolsTest, MessagesHaveTheBytesThatTheLiveServersRead)
{
    // Field 2 holds 1001 = 7 * 128 + 105. The low seven bits go first with the continuation bit
    // set, 105 + 128 = 0xE9, and then 0x07.
    EXPECT_THAT(bytesOf<AddFriendMsgRequest>("command: FRIEND_ADD_MSG fromidx: 1001 toidx: 2002"),
                ElementsAre(0x08, 0x2B, 0x10, 0xE9, 0x07, 0x18, 0xD2, 0x0F));
    EXPECT_THAT(bytesOf<GameWinRate>("gameId: 10021 winNum: 3 totalNum: 7"),
                ElementsAre(0x08, 0xA5, 0x4E, 0x10, 0x03, 0x18, 0x07));
    // No 0x28 appears between 0x20 and 0x30: field 5 is not set, so it is not sent.
    EXPECT_THAT(
        bytesOf<ChessGame::GameOperateRequest>("command: GAMEOPERATE operate: CHOOSE_CHESS roomid: 9 idx: 7 "
                                               "chooseNum: 3 chessId: 101 area: GREEN gridPosition: 5"),
        ElementsAre(0x08, 30, 0x10, 6, 0x18, 9, 0x20, 7, 0x30, 3, 0x38, 101, 0x40, 3, 0x48, 5));
    // `sideDominoId` was set, so its 0 is sent as 0x38, 0 and not dropped as a default.
    EXPECT_THAT(bytesOf<ClientDomino::GameOperateRequest>(
                    "command: GAME_OPERATE type: DOMINO roomid: 9 op: DOMINO_PLAY "
                    "dominoId: 12 sideDominoId: 0 deskSort: 3"),
                ElementsAre(0x08, 30, 0x10, 0xA5, 0x4E, 0x18, 9, 0x20, 10, 0x30, 12, 0x38, 0, 0x48, 3));
}

TEST(ProtocolsTest, AbsentFieldsReadAsTheirDefaults)
{
    EXPECT_EQ(LoginResponse().result(), SUCCESS);
    EXPECT_EQ(LoginResponse().code(), NONE_ERROE);
    EXPECT_EQ(MessageResponse().command(), GOODS_LIST);
    EXPECT_EQ(ChessGame::GameOperateRequest().sitnum(), -1);
    EXPECT_EQ(ChessGame::ChessMoveResponse().chesslinkid(), -1);
    EXPECT_EQ(ChessGame::QuickEnterRoomResponse().ispublic(), 1);
    EXPECT_EQ(ClientDomino::PlayerReportRequest().command(), ClientDomino::FRIEND_INVITE);
}

} // namespace
