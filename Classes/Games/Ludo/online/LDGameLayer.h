#pragma once

#include "Games/Ludo/board/LDTableLayer.h"

class LDChatView;
class LDPlayerOnline;
class RoomVoice;

/// The table of an online game, turned so that the own yard is at the lower left. To what every table
/// has it adds the rethrow, automatic play, chat, voice and the result.
class LDGameLayer : public LDTableLayer {
public:
    /// `players` are by id. If the own player is not among them, the board is not turned.
    static LDGameLayer* createWithPlayerInfos(const std::map<int, LD_PLAYER_INFO>& players);

    void rethrowStart(int idx, int cost);
    void rethrowEnd(int idx);
    void rethrowResult(int idx);
    void playerInSystemTrust(bool inTrust, int idx);

    // Linked pieces look like any others.
    void onGridEventLink(int /*chessId*/, int /*linkId*/) {}
    void onGridEventReleaseLink(int /*chessId*/, int /*linkId*/) {}

    /// `players` are in finishing order. Only the first result of a game is shown.
    void gameResult(int bet, int winMoney1, int winMoney2, std::vector<LD_PLAYER_INFO> players);
    /// For an emoji, `text` is the path of its picture.
    void onRecvChetMsg(int idx, bool isEmoji, const std::string& text);
    /// Joins the room's voice channel, until the layer leaves the screen.
    void initVoice(const std::string& token, const std::string& channel);

private:
    bool initWithPlayerInfos(const std::map<int, LD_PLAYER_INFO>& players);
    LDPlayerOnline* onlineSeatOf(int idx) const;

    LDChatView* chatView_ = nullptr;
    bool hasResult_ = false;
    RoomVoice* voice_ = nullptr;
};
