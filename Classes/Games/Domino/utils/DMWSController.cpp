/*
 * Builds the Domino requests from shared templates and hands them to the base connection. The
 * login goes through connectAndSend because it needs a new socket, while play, voice token and
 * chat use the open one through send.
 */
#include "Games/Domino/utils/DMWSController.h"

#include "Games/Domino/utils/protobuf/VsGameProtocol.pb.h"
#include "core/net/RoomRequests.h"

void DMWSController::ticketLogin(const std::string& url, int idx, const std::string& token,
                                 std::int64_t roomid)
{
    connectAndSend(url, ticketRequest<ClientDomino::TicketLoginRequest>(idx, token, roomid));
}

void DMWSController::DmGameOperate(int dominoId, int sideDominoId, int deskSort)
{
    auto request = roomRequest<ClientDomino::GameOperateRequest>();
    request.set_type(ClientDomino::DOMINO);
    request.set_op(ClientDomino::DOMINO_PLAY);
    request.set_opid(0);
    request.set_dominoid(dominoId);
    request.set_sidedominoid(sideDominoId);
    request.set_desksort(deskSort);
    send(request);
}

void DMWSController::quitRoom()
{
    // The second argument is the answer that the game gets when the connection is down, so leaving
    // never waits for a server out of reach.
    sendOrAnswer(roomRequest<ClientDomino::QuitRoomRequest>(),
                 playerRequest<ClientDomino::QuitRoomResponse>());
}

void DMWSController::getAgoraToken()
{
    send(playerRequest<ClientDomino::GetAgoraTokenRequest>());
}

void DMWSController::sendChatMsg(const std::string& msg)
{
    send(chatRequest<ClientDomino::GameRoomPlayerChatToAllRequestAndResponse>(msg));
}
