#include "Hall/login/PrivacyPolicyPanel.h"

#include "core/AppConfig.h"
#include "core/services/LanguageInfo.h"
#include "ui/WebView.h"

namespace {

constexpr Size PAGE_SIZE{680, 726};

} // namespace

PrivacyPolicyPanel* PrivacyPolicyPanel::createPanel()
{
    return build<PrivacyPolicyPanel>(&PrivacyPolicyPanel::initPanel);
}

bool PrivacyPolicyPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/login/panel/PrivacyPolicyPanel.csb"))
        return false;

    Node& sheet = panelChild("panel");
    LanguageInfo::getInstance()->adaptSheet(sheet);
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { removeFromParent(); });
    auto& page = sheet.child("content_node").add<WebView>(PAGE_SIZE);
    page.loadUrl("http://" + AppConfig::getInstance()->webHost + "/term/EN/TermOfService.html");
    return true;
}
