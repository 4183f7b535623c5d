#pragma once

#include "Games/Ludo/board/LDSeat.h"
#include "Games/Ludo/rules/LDRecords.h"

class CircleProgressTimer;

/// A seat of the online game, with its countdowns, voice meter and chat bubble. The own seat also has
/// the rethrow button, the turn arrow and the robot mark. Its taps go straight to the server.
class LDPlayerOnline : public LDSeat {
public:
    /// Null if the layout is faulty.
    static LDPlayerOnline* createWithInfo(const LD_PLAYER_INFO& info);

    void playerThrowBegin() override;
    void playerThrowEnd() override;
    void playerSelectBegin() override;
    void playerSelectEnd() override;
    void showTurn(bool isOwnTurn) override;

    /// The player may throw again for `cost` diamonds.
    void playerRethrowBegin(int cost);
    void playerRethrowEnd();
    /// The player has paid, and the newest die no longer counts.
    void playerRethrowResult() { removeNewestThrowNum(); }

    /// Whether the server plays for the player; only the own seat shows it.
    void setIsRobot(bool inTrust);
    /// Replaces the last bubble. For a picture, `message` is its path.
    void showChatMsg(bool isPicture, const std::string& message);

    LD_PLAYER_INFO getPlayerInfo() const { return playerInfo_; }

private:
    bool initWithInfo(const LD_PLAYER_INFO& info);
    void initOwnControls(Node& layout);
    void mirror(Node& voiceMeter);
    void onClickHead();
    /// Another player's rethrow offer is shown as more time to throw.
    CircleProgressTimer& rethrowCountdown() const { return isSelf_ ? *rethrowRing_ : *throwRing_; }

    LD_PLAYER_INFO playerInfo_;
    bool isSelf_ = false;
    Node* headBg_ = nullptr;
    Node* turnGlow_ = nullptr;
    Node* chatBubble_ = nullptr;
    CircleProgressTimer* throwRing_ = nullptr;
    CircleProgressTimer* chooseRing_ = nullptr;

    // Null but on the own seat.
    CircleProgressTimer* rethrowRing_ = nullptr;
    Label* costText_ = nullptr;
    Node* robotMark_ = nullptr;
    Node* arrowMark_ = nullptr;
};
