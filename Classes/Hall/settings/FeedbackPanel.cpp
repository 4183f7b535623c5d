#include "Hall/settings/FeedbackPanel.h"

#include "Hall/settings/FeedbackMsgCell.h"
#include "Hall/utils/HallApi.h"
#include "core/ZOrder.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/TextUtils.h"
#include "core/utils/TimeUtils.h"
#include "core/widgets/PromptBoxShow.h"

#include <ranges>

namespace {

constexpr Size LIST_SIZE{FeedbackMsgCell::WIDTH, 550};
constexpr float LIST_GAP = 20;
constexpr float SCROLL_SECONDS = 0.1F;
constexpr int HISTORY_LENGTH = 10;

constexpr Size BOX_SIZE{400, 68};
constexpr Size BOX_TOUCH_SIZE{432, 88};
constexpr float BOX_FONT_SIZE = 26;
constexpr std::size_t LONGEST_MESSAGE = 100;

} // namespace

FeedbackPanel* FeedbackPanel::createPanel()
{
    return build<FeedbackPanel>(&FeedbackPanel::initPanel);
}

bool FeedbackPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/main/panel/FeedbackPanel.csb"))
        return false;

    Node& sheet = panelChild("panel");
    LanguageInfo::getInstance()->adaptSheet(sheet);
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { removeFromParent(); });
    addList(sheet.child("list_node"));
    addInput(sheet.child("input_node"));
    sendButton_ = &sheet.child<Button>("btn_send");
    sendButton_->onClick([this] { onClickSend(); });
    counter_ = &sendButton_->child<Text>("txt_num");
    return true;
}

void FeedbackPanel::addList(Node& holder)
{
    list_ = &holder.add<ListView>(LIST_SIZE);
    list_->setGap(LIST_GAP);
    list_->setAnchor({0.5F, 0.5F}).setName("list");
}

void FeedbackPanel::addInput(Node& holder)
{
    box_ = &holder.add<EditBox>(BOX_SIZE);
    box_->setDelegate(this).setMaxLength(LONGEST_MESSAGE);
    box_->setStyle({.fontName = "bold", .fontSize = BOX_FONT_SIZE, .color = colors::black});
    box_->setPlaceholder("Write what you want to tell here").setName("box");
    box_->setTouchSize(BOX_TOUCH_SIZE);
    LanguageInfo::getInstance()->setEditBoxTipString(*box_, "Feedback Tips");
}

void FeedbackPanel::onEnter()
{
    PanelView::onEnter();
    callApi(calls::FEEDBACK_LIST, {{"pageIndex", 0}, {"pageSize", HISTORY_LENGTH}}, *this,
            [this](const ApiAnswer& answer) { onHistory(answer); });
}

void FeedbackPanel::onHistory(const ApiAnswer& answer)
{
    if (!answer.isSuccess())
        return;

    const int ownId = PlayerLoginInfo::getInstance()->getIdx();
    const Value::Array& newestFirst = answer.data().asArray();
    for (const Value& message : std::views::reverse(newestFirst)) {
        const Value& content = message["content"];
        if (content.isString()) {
            list_->addItem(FeedbackMsgCell::createCell(message["accountId"].asInt() == ownId,
                                                       content.asString(),
                                                       message["feedbackTimeSpan"].asInt64()));
        }
    }
    list_->scrollToBottom(SCROLL_SECONDS);
}

void FeedbackPanel::showCount()
{
    counter_->setText('(' + std::to_string(stringLength(box_->text())) + '/' +
                      std::to_string(LONGEST_MESSAGE) + ')');
}

void FeedbackPanel::onClickSend()
{
    const std::string text = box_->text();
    if (text.empty()) {
        addChild(PromptBoxShow::createWithText("You haven't entered any text."), TOAST_Z);
        return;
    }

    sendButton_->setEnabled(false);
    callApi(
        calls::ADD_FEEDBACK, {{"content", text}, {"parentMsgId", 0}, {"phoneModel", "quonta"}}, *this,
        [this, text](const ApiAnswer& answer) { onSent(text, answer); },
        [this] { sendButton_->setEnabled(true); });
}

void FeedbackPanel::onSent(const std::string& text, const ApiAnswer& answer)
{
    sendButton_->setEnabled(true);
    if (!answer.isSuccess())
        return;

    list_->addItem(FeedbackMsgCell::createCell(true, text, getTenTimeSecond()));
    list_->scrollToBottom(SCROLL_SECONDS);
    // What the player has typed since is a draft of the next message.
    if (box_->text() == text) {
        box_->setText({});
        showCount();
    }
}
