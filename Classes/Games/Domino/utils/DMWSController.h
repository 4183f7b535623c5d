#pragma once

#include "base/Service.h"
#include "core/net/WSController.h"

#include <cstdint>
#include <string>

/// The connection to the Domino server. Requests carry the room and the player of the login record.
class DMWSController : public WSController {
public:
    static DMWSController* getInstance() { return engine::lazyService(m_ldWSController); }

    /// Opens a new socket and logs in with the hall's ticket once it is open.
    void ticketLogin(const std::string& url, int idx, const std::string& token, std::int64_t roomid);
    /// Asks to lay a tile against the tile at one end of the desk; see rules/DMCardInfo.h.
    void DmGameOperate(int dominoId, int sideDominoId, int deskSort);
    /// On a connection that has dropped, the player has left already and is told so at once.
    void quitRoom();
    void getAgoraToken();
    void sendChatMsg(const std::string& msg);

private:
    static inline DMWSController* m_ldWSController = nullptr;
};
