#pragma once

#include "core/Engine.h"

class NetSprite;

/// Runs the hall's top bar: the player's picture, coins and diamonds, and the ways to the shop and
/// the settings.
class HallTopBar {
public:
    struct Handlers {
        std::function<void()> profile;
        std::function<void()> coinShop;
        std::function<void()> diamondShop;
        std::function<void()> settings;
    };

    /// Fits `bar` to the top of the screen and fills it from the login record.
    HallTopBar(Node& bar, const Handlers& handlers);

    /// These read the login record again.
    void showAmounts();
    void showPicture();

private:
    NetSprite& picture_;
    Text& coins_;
    Text& diamonds_;
};
