#include "Hall/login/PhoneAccountPanel.h"

#include "Hall/utils/ApiAnswer.h"
#include "Hall/utils/HallLoginInfo.h"
#include "core/NotificationNames.h"
#include "core/ZOrder.h"
#include "core/services/LanguageInfo.h"
#include "core/utils/Signatures.h"
#include "core/widgets/PromptBoxShow.h"

namespace {

constexpr float BOX_FONT_SIZE = 26;
constexpr float BOX_TOUCH_HEIGHT = 88;

} // namespace

bool PhoneAccountPanel::initWithSheet(const std::string& path)
{
    if (!initWithCsbPath(path))
        return false;
    LanguageInfo::getInstance()->adaptSheet(sheet());
    return true;
}

EditBox& PhoneAccountPanel::addBox(const BoxPlan& plan)
{
    auto& box = sheet().child(plan.holder).add<EditBox>(plan.size);
    box.setStyle(
        {.fontName = "bold", .fontSize = BOX_FONT_SIZE, .align = plan.align, .color = colors::black});
    box.setPlaceholder(plan.placeholder).setName("box");
    box.setTouchSize({plan.size.width, BOX_TOUCH_HEIGHT});
    LanguageInfo::getInstance()->setEditBoxTipString(box, plan.placeholderKey);
    return box;
}

void PhoneAccountPanel::toast(const std::string& text)
{
    addChild(PromptBoxShow::createWithText(text), TOAST_Z);
}

bool PhoneAccountPanel::requireText(const EditBox& box, const char* complaint)
{
    if (box.text().empty())
        toast(complaint);
    return !box.text().empty();
}

std::string PhoneAccountPanel::hashOf(const std::string& password)
{
    std::string hash;
    setMd5(password, &hash, false);
    return hash;
}

void PhoneAccountPanel::finishLogin(const ApiAnswer& answer)
{
    const HallLoginInfo login(answer.text());
    if (!login.isLogin())
        return toast(login.getResultMsg());

    firstOfFlow().removeFromParent();
    postNotification(
        notifications::PHONE_LOGIN_RESULT,
        Value::dictionary({{"type", "phone"}, {"token", login.getToken()}, {"userId", login.getId()}}));
}

PhoneAccountPanel& PhoneAccountPanel::firstOfFlow()
{
    auto* opener = dynamic_cast<PhoneAccountPanel*>(parent());
    return opener ? opener->firstOfFlow() : *this;
}
