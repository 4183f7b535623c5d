#pragma once

#include "core/Engine.h"

/// A toast: one line that rises in the middle of the screen, stays a moment and fades away.
class PromptBoxShow : public NineSlice {
public:
    /// Null if its picture is missing.
    static PromptBoxShow* createWithText(const std::string& text);

private:
    bool initWithText(const std::string& text);
};
