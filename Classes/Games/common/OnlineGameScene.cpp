/*
 * Ties the game's connection to the time on the stage: onEnter directs its frames to the
 * subclass's onRecvMsg, and onExit closes it. When the own player quits, onPlayerQuit brings on
 * the hall.
 */
#include "Games/common/OnlineGameScene.h"

#include "Hall/lobby/HallScene.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/net/WSController.h"

namespace {

constexpr float LEAVE_SECONDS = 1;

} // namespace

void OnlineGameScene::onEnter()
{
    gameConnection().setOnRecvCallback(*this, std::bind_front(&OnlineGameScene::onRecvMsg, this));
}

void OnlineGameScene::onExit()
{
    gameConnection().closeConnect();
    gameConnection().setOnRecvCallback(nullptr);
}

void OnlineGameScene::onPlayerQuit(int idx)
{
    if (idx == PlayerLoginInfo::getInstance()->getIdx())
        stage().replaceScene(HallScene::create(), Transition::fadeTilesToTopRight(LEAVE_SECONDS));
}
