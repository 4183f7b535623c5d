#include "Hall/settings/FaqPanel.h"

#include "Hall/settings/FeedbackPanel.h"
#include "core/ZOrder.h"
#include "core/services/LanguageInfo.h"
#include "ui/WebView.h"

namespace {

constexpr Size PAGE_SIZE{690, 580};

} // namespace

FaqPanel* FaqPanel::createPanel()
{
    return build<FaqPanel>(&FaqPanel::initPanel);
}

bool FaqPanel::initPanel()
{
    if (!initWithCsbPath("Hall/ui/main/panel/FaqPanel.csb"))
        return false;

    const LanguageInfo& language = *LanguageInfo::getInstance();
    Node& sheet = panelChild("panel");
    language.adaptSheet(sheet);
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { removeFromParent(); });
    sheet.child<Button>("btn_feedback").onClick([this] { swapForFeedback(); });

    auto& page = sheet.child("faq_node").add<WebView>(PAGE_SIZE);
    if (language.isArabic())
        page.setLanguage("ar");
    page.loadFile("html/faq.html");
    return true;
}

void FaqPanel::swapForFeedback()
{
    Node& opener = *parent();
    removeFromParent();
    opener.addChild(FeedbackPanel::createPanel(), SHEET_Z_NEXT);
}
