#pragma once

#include "core/Engine.h"

#include <array>

/// Beside a seat: the switch for that player's voice, and five bars that show how loud it is.
class VoiceVolumeShow : public Node {
public:
    /// The own player's switch cannot be tapped.
    static VoiceVolumeShow* createWithUid(int uid);

protected:
    void onEnter() override;

private:
    /// The id under which the voice engine reports the own player.
    static constexpr int OWN_VOICE = 0;

    bool initWithUid(int uid);
    void onSwitched(bool on);
    void showState(bool on);
    void onVolume(Value& report);

    int uid_ = OWN_VOICE;
    CheckBox* switch_ = nullptr;
    Node* meter_ = nullptr;
    std::array<Sprite*, 5> bars_{};
};
