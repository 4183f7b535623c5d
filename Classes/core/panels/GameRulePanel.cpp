/*
 * Builds the rules sheet from its layout, has it translated and mirrored where the language calls
 * for it, and then puts a bundled web page into it.
 */
#include "core/panels/GameRulePanel.h"

#include "core/services/LanguageInfo.h"
#include "ui/WebView.h"

namespace {

constexpr Size PAGE_SIZE{700, 730};

} // namespace

GameRulePanel* GameRulePanel::createPanel(int /*gameId*/, int /*mode*/)
{
    return build<GameRulePanel>(&GameRulePanel::initPanel);
}

bool GameRulePanel::initPanel()
{
    if (!initWithCsbPath("Games/panel/RulePanel.csb"))
        return false;

    // Runs before the web view is added, so translation and mirroring walk only over the nodes
    // that the layout itself brought.
    setLanguage();
    Node& sheet = panelChild("panel");
    sheet.child<Button>("btn_close").withPressZoom().onClick([this] { onClickClose(); });
    auto& page = sheet.child("rule_node").add<WebView>(PAGE_SIZE);
    if (LanguageInfo::getInstance()->isArabic())
        page.setLanguage("ar");
    page.loadFile("html/rule.html");
    return true;
}

void GameRulePanel::setLanguage()
{
    LanguageInfo::getInstance()->adaptSheet(panelChild("panel"));
}
