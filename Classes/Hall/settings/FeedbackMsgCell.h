#pragma once

#include "core/Engine.h"

/// One message of the conversation with support, as a bubble under its time.
class FeedbackMsgCell : public Layout {
public:
    static constexpr float WIDTH = 702;

    /// The player's own message also shows their name and avatar. `time` is in seconds since 1970.
    static FeedbackMsgCell* createCell(bool isUser, const std::string& text, std::int64_t time);

private:
    bool initCell(bool isUser, const std::string& text, std::int64_t time);
};
