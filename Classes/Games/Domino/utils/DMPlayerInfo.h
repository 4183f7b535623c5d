#pragma once

#include "Games/Domino/rules/DMCardInfo.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The own account as the Domino server reports it at login.
struct DM_MY_INFO {
    std::int64_t money = 0;
    std::int64_t gold = 0;
    int exp = 0;
    bool isRecharged = false;
};

/// A seated player's profile and scores.
struct DM_PLAYER_INFO {
    int score = 0;
    int roundScore = 0;
    int idx = 0;
    int faceId = 0;
    std::string nikeName;
    std::string faceUrl;
    int placeId = 0;
    int ftype = 0;
    int country = 0;
    int level = 0;
    int viplevel = 0;
    int winCount = 0;
    int totalCount = 0;
};

/// One player at the Domino table.
class DMPlayerInfo {
public:
    /// The own player.
    DMPlayerInfo(DM_MY_INFO myInfo, DM_PLAYER_INFO info)
        : myInfo_(myInfo), dmPlayerInfo_(std::move(info)), isMy_(true)
    {
    }
    /// Any other player.
    explicit DMPlayerInfo(DM_PLAYER_INFO info) : dmPlayerInfo_(std::move(info)) {}

    int getId() const { return dmPlayerInfo_.idx; }
    bool getIsMy() const { return isMy_; }
    std::string getNickname() const { return dmPlayerInfo_.nikeName; }
    std::string getFaceUrl() const { return dmPlayerInfo_.faceUrl; }
    DM_PLAYER_INFO getDmPlayerInfo() const { return dmPlayerInfo_; }
    /// All zeros for other players.
    DM_MY_INFO getMyInfo() const { return myInfo_; }

    /// The seat on this device: 0 at the bottom, always the own player's, 1 right, 2 top, 3 left.
    int getSitNum() const { return sitNum_; }
    void setSitNum(int sitNum) { sitNum_ = sitNum; }

    /// The hand, in the order in which it was dealt and drawn.
    std::vector<DM_CARD_INFO> getDmCardVec() const { return dmCardVec_; }
    void setDmCardVec(std::vector<DM_CARD_INFO> hand) { dmCardVec_ = std::move(hand); }

private:
    DM_MY_INFO myInfo_;
    DM_PLAYER_INFO dmPlayerInfo_;
    bool isMy_ = false;
    int sitNum_ = 0;
    std::vector<DM_CARD_INFO> dmCardVec_;
};

/// The players of one game. The match scene makes them and the game scene keeps them while it is shown.
using DMPlayerList = std::vector<std::shared_ptr<DMPlayerInfo>>;
