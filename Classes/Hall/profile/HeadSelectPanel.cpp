#include "Hall/profile/HeadSelectPanel.h"

#include "core/NotificationNames.h"
#include "core/account/BuiltInAvatars.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "core/widgets/NetSprite.h"

namespace {

constexpr int FIRST_HEAD_TAG = 100;
constexpr Vec2 TICK_OFFSET{116, -4};

} // namespace

HeadSelectPanel* HeadSelectPanel::createPanel()
{
    return build<HeadSelectPanel>(&HeadSelectPanel::initPanel);
}

bool HeadSelectPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/main/panel/HeadSelectPanel.csb"))
        return false;

    setLanguage();
    Node& sheet = panelChild("panel");
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    faceUrl_ = PlayerLoginInfo::getInstance()->getFaceUrl();
    preview_ = &NetSprite::addAvatar(sheet.child("head_node"), faceUrl_);
    initChoices(sheet.child("content"));
    return true;
}

void HeadSelectPanel::setLanguage()
{
    LanguageInfo::getInstance()->adaptSheet(panelChild("panel"));
}

void HeadSelectPanel::initChoices(Node& content)
{
    tick_ = &content.child("icon_tick").setVisible(false);
    const std::optional<int> present = avatars::numberOf(faceUrl_);
    for (int number = 0; number < avatars::BUILT_IN_COUNT; ++number) {
        auto& button = content.child<Button>("head_" + std::to_string(number));
        button.setTag(FIRST_HEAD_TAG + number);
        button.onClick([this, &button] { onClickHead(button); });
        if (number == present)
            showTickOn(button);
    }
}

void HeadSelectPanel::showTickOn(const Node& button)
{
    tick_->setPosition(button.position() + TICK_OFFSET).setVisible(true);
}

void HeadSelectPanel::onClickHead(const Button& button)
{
    faceUrl_ = avatars::addressOf(button.tag() - FIRST_HEAD_TAG);
    preview_->loadNetImg(faceUrl_);
    showTickOn(button);
}

void HeadSelectPanel::onExit()
{
    postNotification(notifications::SELECTED_HEAD, faceUrl_);
    PanelView::onExit();
}
