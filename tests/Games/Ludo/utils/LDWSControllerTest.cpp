/*
 * Checks the requests the connection sends, by their debug text. That text lists just the fields
 * that are set, so comparing it whole also proves that nothing more was sent.
 */
#include "Games/Ludo/utils/LDWSController.h"
#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "support/GameTest.h"

namespace {

using LDWSControllerTest = GameTest;

TEST_F(LDWSControllerTest, ItLogsInWithTheTicketAndNamesAPieceOnlyWhenOneIsChosen)
{
    LDWSController& connection = *LDWSController::getInstance();
    connection.login("127.0.0.1:9004", 55, "ticket", 8);
    step();
    EXPECT_EQ(game.last<ChessGame::TicketLoginRequest>().ShortDebugString(),
              R"(command: TICKET_LOGIN idx: 55 token: "ticket" roomid: 8)");

    // Piece, die and square are passed here too but must be dropped, since a throw chooses no
    // piece. Room 8 and player 55 are remembered from the login.
    connection.gameOperate(ChessGame::THROW, 3, 101, 1, 7);
    EXPECT_EQ(game.last<ChessGame::GameOperateRequest>().ShortDebugString(),
              "command: GAMEOPERATE operate: THROW roomid: 8 idx: 55");

    // Area 1 travels as the enum value YELLOW.
    connection.operateSelectChess(3, 101, 1, 7);
    EXPECT_EQ(
        game.last<ChessGame::GameOperateRequest>().ShortDebugString(),
        "command: GAMEOPERATE operate: CHOOSE_CHESS roomid: 8 idx: 55 sitNum: -1 chooseNum: 3 chessId: 101 "
        "area: YELLOW gridPosition: 7");
}

} // namespace
