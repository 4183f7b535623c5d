#pragma once

#include "Games/Domino/utils/DMPlayerInfo.h"
#include "Games/Ludo/rules/LDRecords.h"
#include "core/Engine.h"

class CircleProgressTimer;

/// One player's seat: avatar, name, score, the turn's countdown, the voice meter and the chat bubble.
class DMPlayerOnline : public Node {
public:
    /// The record must outlast the seat's time on the stage. Null if it names no seat of the table.
    static DMPlayerOnline* createWithPlayerInfo(DMPlayerInfo* record);

    int getSitNum() const { return sitNum_; }
    DMPlayerInfo* getPlayerInfo() const { return playerInfo_; }
    /// What the player card shows of this player. It names no avatar, so the card has its default one.
    LD_PLAYER_INFO cardRecord() const;

    /// Pulses the avatar and starts the countdown.
    void playerBegin();
    void playerEnd();
    /// Does nothing for another player's `idx`.
    void setPlayerScore(int idx, int score);
    /// Replaces the bubble; the `text` of an emoji is its picture's path.
    void showChatMsg(bool isEmoji, const std::string& text);
    /// Shows the sign of a pass for a moment.
    void showPass();

private:
    bool initWithPlayerInfo(DMPlayerInfo* record);
    bool initUI();
    bool addAvatar(Node& headNode);
    void clickCallBack();

    int sitNum_ = 0;
    DMPlayerInfo* playerInfo_ = nullptr;
    Text* scoreTxt_ = nullptr;
    Button* headBtn_ = nullptr;
    CircleProgressTimer* timer_ = nullptr;
    Node* chatBubble_ = nullptr;
};
