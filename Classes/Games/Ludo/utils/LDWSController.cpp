/*
 * Turns the player's actions into requests to the Ludo server. login comes first, as it opens the
 * connection and notes the id and the room. The operations of play share gameOperate and one
 * request type, while leaving, the voice token and chat have messages of their own.
 */
#include "Games/Ludo/utils/LDWSController.h"

#include "Games/Ludo/utils/protobuf/ChessGame.pb.h"
#include "core/net/RoomRequests.h"

void LDWSController::login(const std::string& url, int idx, const std::string& token, std::int64_t roomId)
{
    PlayerLoginInfo::getInstance()->setId(idx);
    PlayerLoginInfo::getInstance()->setRoomId(roomId);
    connectAndSend(url, ticketRequest<ChessGame::TicketLoginRequest>(idx, token, roomId));
}

void LDWSController::operateThrow()
{
    gameOperate(ChessGame::THROW, 0, 0, 0, 0);
}

void LDWSController::operateRethrow()
{
    gameOperate(ChessGame::RESET_THROW, 0, 0, 0, 0);
}

void LDWSController::operateSelectChess(int chooseNum, int chessId, int area, int gridPosition)
{
    gameOperate(ChessGame::CHOOSE_CHESS, chooseNum, chessId, area, gridPosition);
}

void LDWSController::cancelSystemTrust()
{
    gameOperate(ChessGame::SYSTEM_TRUST_CANCEL, 0, 0, 0, 0);
}

void LDWSController::gameOperate(ChessGame::GameOperate operate, int chooseNum, int chessId, int area,
                                 int gridPosition)
{
    auto request = playerRequest<ChessGame::GameOperateRequest>();
    request.set_operate(operate);
    if (operate == ChessGame::CHOOSE_CHESS) {
        // The seat is read when the choice is sent. login notes only the id and the room, so the
        // seat must have reached PlayerLoginInfo by then.
        request.set_sitnum(PlayerLoginInfo::getInstance()->getSitNum());
        request.set_choosenum(chooseNum);
        request.set_chessid(chessId);
        // An area outside the protobuf enum is left unset instead of being cast to a value that
        // the enum lacks.
        if (ChessGame::ChessMapArea_IsValid(area))
            request.set_area(static_cast<ChessGame::ChessMapArea>(area));
        request.set_gridposition(gridPosition);
    }
    send(request);
}

void LDWSController::quitRoom()
{
    // The second message is a response made here, for use when the connection has dropped.
    sendOrAnswer(roomRequest<ChessGame::QuitRoomRequest>(), playerRequest<ChessGame::QuitRoomResponse>());
}

void LDWSController::getAgoraToken()
{
    send(playerRequest<ChessGame::GetAgoraTokenRequest>());
}

void LDWSController::sendChatMsg(const std::string& text)
{
    send(chatRequest<ChessGame::GameRoomPlayerChatToAllRequestAndResponse>(text));
}
