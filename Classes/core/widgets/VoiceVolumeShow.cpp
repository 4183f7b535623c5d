/*
 * Joins a voice switch and a loudness meter for one player id. The switch tells the voice
 * controller about a tap and swaps its own picture; volume reports arrive as notifications and
 * light the bars. For the own player the direction is reversed: the switch is disabled and follows
 * a notification instead.
 */
#include "core/widgets/VoiceVolumeShow.h"

#include "core/NotificationNames.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/AgoraVoiceController.h"

#include <utility>

namespace {

constexpr const char* VOICE_ON = "Common/voice_on.png";
constexpr const char* VOICE_OFF = "Common/voice_off.png";
constexpr const char* LIT_BAR = "Common/voice_volum.png";
constexpr const char* UNLIT_BAR = "Common/voice_volum_bg.png";
constexpr Vec2 SWITCH_PLACE{0, -8};
constexpr float BAR_PITCH = 8;

} // namespace

VoiceVolumeShow* VoiceVolumeShow::createWithUid(int uid)
{
    return build<VoiceVolumeShow>(&VoiceVolumeShow::initWithUid, uid);
}

bool VoiceVolumeShow::initWithUid(int uid)
{
    switch_ = &add<CheckBox>(VOICE_ON);
    switch_->setSelected(true).setName("voice_switch").setAnchor({0.5F, 1}).setPosition(SWITCH_PLACE);
    // For the own player `uid_` stays `OWN_VOICE`, which both the volume reports and `onEnter`
    // rely on, and not the account's id.
    if (uid == PlayerLoginInfo::getInstance()->getIdx()) {
        switch_->setEnabled(false);
    } else {
        uid_ = uid;
        switch_->onChange([this](bool on) { onSwitched(on); });
    }

    meter_ = &add<Node>().setName("voice_meter");
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        bars_[i] = &meter_->add<Sprite>(UNLIT_BAR);
        bars_[i]->setAnchor({0.5F, 0}).setY(BAR_PITCH * static_cast<float>(i));
    }
    return true;
}

void VoiceVolumeShow::onEnter()
{
    observe(notifications::VOICE_INFO, [this](Value& report) { onVolume(report); });
    if (uid_ == OWN_VOICE)
        observe(notifications::VOICE_SWITCH, [this](Value& on) { showState(on.asBool()); });
}

void VoiceVolumeShow::onSwitched(bool on)
{
    showState(on);
    // The controller is given the opposite of the switch: on becomes false.
    AgoraVoiceController::getInstance()->setPlayerVoiceStatus(uid_, !on);
}

void VoiceVolumeShow::showState(bool on)
{
    switch_->setPictures(on ? VOICE_ON : VOICE_OFF);
    meter_->setVisible(on);
}

void VoiceVolumeShow::onVolume(Value& report)
{
    // An empty report has already been taken by the meter it was meant for.
    if (report.asDictionary().empty() || report["uid"].asInt() != uid_)
        return;
    // A volume of 3 lights bars 0, 1 and 2, and 5 or more lights them all. `cmp_less` keeps a
    // negative volume from turning into a huge unsigned number, so it lights none.
    for (std::size_t i = 0; i < bars_.size(); ++i)
        bars_[i]->setFile(std::cmp_less(i, report["volume"].asInt()) ? LIT_BAR : UNLIT_BAR);
    // The report is passed by reference, so clearing it tells the other observers that it is used
    // up.
    report.clear();
}
