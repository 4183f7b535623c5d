#include "Hall/social/SocialFriendCell.h"

#include "core/services/LanguageInfo.h"
#include "core/widgets/NetSprite.h"

namespace {

constexpr float AVATAR_WIDTH = 76;

} // namespace

SocialFriendCell* SocialFriendCell::create()
{
    return build<SocialFriendCell>(&SocialFriendCell::init);
}

bool SocialFriendCell::init()
{
    Node* root = addChild(loadLayout("Hall/ui/social/FriendCell.csb"));
    if (!root)
        return false;

    Node& ground = root->child("bg");
    root->setPosition(ground.size().centre());
    setLanguage(ground);

    Node& holder = ground.child("head_node");
    avatar_ = &NetSprite::addAvatar(holder, {});
    holder.setScale(AVATAR_WIDTH / avatar_->size().width);
    name_ = &ground.child<Text>("txt_name");
    status_ = &ground.child<Button>("status");
    return true;
}

void SocialFriendCell::setLanguage(Node& ground)
{
    LanguageInfo::getInstance()->translateScreen(ground);
}

void SocialFriendCell::updateCell(const FriendInfo& info)
{
    status_->setEnabled(info.placeId);
    avatar_->showDefault();
    avatar_->loadNetImg(info.faceUrl);
    name_->setText(info.nickname);
}
