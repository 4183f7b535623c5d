#pragma once

#include "Games/Ludo/rules/LDRecords.h"
#include "core/Engine.h"

/// The popup over a tapped piece that asks which die it shall use. Its own picture is the arrow.
class LDSelectNumAlert : public Sprite {
public:
    /// Choices go to the offline game if `isLocal`, or else to the server. Null without its picture.
    static LDSelectNumAlert* createWithColor(int colour, bool isLocal);

    /// Offers `options`, by die value, above `position`; a single one is chosen at once.
    void setAlertPosAndData(const std::map<int, LD_MOVE_DATA>& options, Vec2 position);

private:
    bool initWithColor(int colour, bool isLocal);
    void addButton(const LD_MOVE_DATA& option, float x);
    void choose(const LD_MOVE_DATA& option);

    std::string buttonPath_;
    NineSlice* barPicture_ = nullptr;
    bool isLocal_ = false;
};
