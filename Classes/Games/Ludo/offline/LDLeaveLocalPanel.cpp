/*
 * Builds the leave dialog and, on yes, saves the game if the box is ticked and returns to the
 * hall. The game's layer does the saving: `saveGame` posts the title and hears of a failure
 * through a second notification. The dialog stays open after a failed save, so the player can try
 * again, untick the box or stay in the game.
 */
#include "Games/Ludo/offline/LDLeaveLocalPanel.h"

#include "Games/Ludo/offline/LDGameSceneLocal.h"
#include "Games/Ludo/offline/LDToast.h"
#include "Hall/lobby/HallScene.h"
#include "core/NotificationNames.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/TimeUtils.h"

namespace {

constexpr Size TITLE_BOX_SIZE{400, 36};
constexpr Vec2 TITLE_BOX_POSITION{239, 35};
constexpr float TITLE_FONT_SIZE = 32;
constexpr std::size_t MAX_TITLE_LENGTH = 40;

EditBox& addTitleBox(Node& ground)
{
    auto& box = ground.add<EditBox>(TITLE_BOX_SIZE);
    box.setStyle({.fontSize = TITLE_FONT_SIZE, .align = TextAlign::Centre, .color = colors::white});
    box.setMaxLength(MAX_TITLE_LENGTH).setText(getTimeString());
    box.setName("title_box").setPosition(TITLE_BOX_POSITION);
    // A tap anywhere on the picture behind the text opens the box.
    box.setTouchSize(ground.size());
    return box;
}

} // namespace

LDLeaveLocalPanel* LDLeaveLocalPanel::createPanel()
{
    return build<LDLeaveLocalPanel>(&LDLeaveLocalPanel::initPanel);
}

bool LDLeaveLocalPanel::initPanel()
{
    if (!initWithCsbPath("Games/Ludo/ui/panel/LDLocalLeavePanel.csb"))
        return false;

    Node& sheet = panelChild("bg");
    LanguageInfo::getInstance()->translateScreen(sheet);
    sheet.child<Button>("btn_no").withPressZoom().onClick([this] { onClickNo(); });
    sheet.child<Button>("btn_yes").withPressZoom().onClick([this] { onClickYes(); });
    saveBox_ = &sheet.child<CheckBox>("save_box").setSelected(true);
    titleBox_ = &addTitleBox(sheet.child("input_bg"));
    return true;
}

void LDLeaveLocalPanel::onClickYes()
{
    // `saveGame` runs only if the box is ticked; unticked, the game is left without a save.
    if (saveBox_->isSelected() && !saveGame())
        showToast(*this, "The game could not be saved");
    else
        stage().replaceScene(HallScene::create(), LDGameSceneLocal::flip());
}

bool LDLeaveLocalPanel::saveGame() const
{
    bool hasFailed = false;
    // Must exist before the post below. The layer saves, and reports a failure, while that post is
    // still running, so the flag is settled when it returns. Being local, the subscription does
    // not outlive the flag it refers to.
    const Subscription failure(notifications::LD_SAVE_FAILED, [&hasFailed](Value&) { hasFailed = true; });
    postNotification(notifications::LD_SAVE, titleBox_->text());
    return !hasFailed;
}
