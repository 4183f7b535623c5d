/*
 * Shows a week of sign-in cards and signs a day at a tap. Building the panel also requests the
 * week; its answer is kept in week_, from which the looks and amounts of cards_ are set. A tap
 * sends a second request, and tappedTag_ remembers its card until the answer comes.
 */
#include "Hall/events/HallSignPanel.h"

#include "Hall/utils/HallApi.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/TimeUtils.h"

namespace {

constexpr int FIRST_DAY_TAG = 100;

} // namespace

HallSignPanel* HallSignPanel::createWithCsb(bool canSignToday)
{
    return build<HallSignPanel>(&HallSignPanel::initWithCsbPath, "Hall/ui/event/SignInNode.csb",
                                canSignToday);
}

bool HallSignPanel::initWithCsbPath(const char* path, bool canSignToday)
{
    if (!PanelView::initWithCsbPath(path))
        return false;

    canSignToday_ = canSignToday;
    Node& sheet = panelChild("panel");
    initCards(sheet);
    setLanguage();
    sheet.child<Button>("closeBtn").onClick([this] { closeClickCallBack(); });
    // Asked for last, because the answer is written to the cards made above.
    callApi(calls::SIGN_IN_DAYS, {}, *this,
            std::bind_front(&HallSignPanel::signInTimeInfoByNewPlateCallback, this));
    return true;
}

void HallSignPanel::initCards(Node& sheet)
{
    // Index 0 belongs to "day_1" and gets the tag 100, index 6 to "day_7" and 106. The handler
    // keeps the button and not its card, since cards_ may move its elements as it grows.
    for (std::size_t day = 0; day < SIGN_IN_DAY_COUNT; ++day) {
        Button& button = cards_.emplace_back(sheet.child("day_" + std::to_string(day + 1))).button();
        button.setTag(FIRST_DAY_TAG + static_cast<int>(day));
        button.onClick([this, &button] { signClickCallBack(button); });
    }
}

void HallSignPanel::setLanguage()
{
    LanguageInfo::getInstance()->adaptSheet(panelChild("panel"));
}

void HallSignPanel::signInTimeInfoByNewPlateCallback(const ApiAnswer& answer)
{
    // After a failed call the cards are neither shown nor filled.
    if (!answer.isSuccess())
        return;
    week_ = readSignInWeek(answer.data());
    for (SignInCard& card : cards_)
        card.show();
    setSignStatu();
    setSignMessage();
}

void HallSignPanel::setSignStatu()
{
    // The looks are matched to the cards by index, so there must not be more of them than cards.
    const std::vector<SignInLook> looks = looksOf(week_, canSignToday_);
    for (std::size_t day = 0; day < looks.size(); ++day)
        cards_[day].setLook(looks[day]);
}

void HallSignPanel::setSignMessage()
{
    for (std::size_t day = 0; day < week_.size(); ++day) {
        // A card shows the smallest count of its day's first reward. A day without rewards keeps
        // the amount from the layout.
        if (const auto& rewards = week_[day].rewardModels; !rewards.empty())
            cards_[day].setAmount(rewards.front().rewardMinCount);
    }
}

void HallSignPanel::signClickCallBack(Button& sender)
{
    // Disabled before the request goes out, so that a second tap on this card can't send another.
    sender.setTouchEnabled(false);
    tappedTag_ = sender.tag();
    callApi(calls::SIGN_IN, {{"signInTimeSpan", getTenTimeSecond()}}, *this,
            std::bind_front(&HallSignPanel::signInRecordAddNewPlateCallBack, this));
}

void HallSignPanel::signInRecordAddNewPlateCallBack(const ApiAnswer& answer)
{
    // The tag leads back to the card: 103 - 100 = 3, the fourth day.
    if (answer.isSuccess())
        cards_[tappedTag_ - FIRST_DAY_TAG].setLook(SignInLook::Signed);
}
