#pragma once

#include "base/Service.h"
#include "core/net/WSController.h"

#include <cstdint>
#include <string>

namespace ChessGame {
enum GameOperate : int;
}

/// The connection to the Ludo server, open from the match until the game scene goes away.
class LDWSController : public WSController {
public:
    static LDWSController* getInstance() { return engine::lazyService(m_instance); }

    /// Notes the own id and the room, connects anew, and presents the ticket when the socket opens.
    void login(const std::string& url, int idx, const std::string& token, std::int64_t roomId);

    void operateThrow();
    void operateRethrow();
    void operateSelectChess(int chooseNum, int chessId, int area, int gridPosition);
    /// Takes the game back from the server's automatic play.
    void cancelSystemTrust();
    /// The four numbers are sent only with the choice of a piece.
    void gameOperate(ChessGame::GameOperate operate, int chooseNum, int chessId, int area, int gridPosition);

    /// On a connection that has dropped, the player has left already and is told so at once.
    void quitRoom();
    void getAgoraToken();
    void sendChatMsg(const std::string& text);

private:
    static inline LDWSController* m_instance = nullptr;
};
