#pragma once

#include "base/Service.h"
#include "core/account/HallPlayerInfo.h"

/// Who is logged in, and the room that they are in. The id, the token and the visitor flag are
/// stored as soon as they are set, and so outlive the process.
class PlayerLoginInfo {
public:
    static PlayerLoginInfo* getInstance() { return engine::lazyService(m_instance); }

    PlayerLoginInfo();

    void setInfo(int idx, std::string token);
    /// Changes the id in memory only.
    void setId(int idx) { idx_ = idx; }
    int getIdx() const { return idx_; }
    /// Empty when logged out.
    std::string getToken() const { return token_; }
    /// Logs out; the id stays.
    void removeToken();

    void setIsGuest(bool isGuest);
    bool getIsGuest() const { return isGuest_; }

    /// The platform id of the hall login.
    int getPid() const { return PLATFORM_ID; }
    /// Asks the platform for the device id on every call.
    std::string getDid() const;

    void setRoomId(std::int64_t roomId) { roomId_ = roomId; }
    std::int64_t getRoomId() const { return roomId_; }
    void setSitNum(int sitNum) { sitNum_ = sitNum; }
    int getSitNum() const { return sitNum_; }
    void setRoomType(int roomType) { roomType_ = roomType; }
    int getRoomType() const { return roomType_; }

    void setPlayerInfo(HallPlayerInfo playerInfo) { playerInfo_ = std::move(playerInfo); }
    HallPlayerInfo getPlayerInfo() const { return playerInfo_; }
    std::string getFaceUrl() const { return playerInfo_.faceUrl; }
    std::int64_t getMoney() const { return playerInfo_.money; }
    std::int64_t getDiamond() const { return playerInfo_.gold; }

private:
    static constexpr int PLATFORM_ID = 2;
    static constexpr int NO_SEAT = -1;

    static inline PlayerLoginInfo* m_instance = nullptr;

    int idx_;
    std::string token_;
    std::int64_t roomId_ = 0;
    int sitNum_ = NO_SEAT;
    int roomType_ = 0;
    HallPlayerInfo playerInfo_;
    bool isGuest_;
};
