/*
 * Names a node by its runtime class and keeps tallies of screens, split by language. Counting and
 * the search for what was missed build their labels with the same helper and walk the same list,
 * so a label written by one is found by the other. A scene or panel that is not on the list
 * throws, which forces the list to grow with the game.
 */
#include "soak/tools/Screens.h"

#include "core/panels/PanelView.h"
#include "core/services/LanguageInfo.h"

#include <set>
#include <typeindex>

#include <cxxabi.h>

namespace {

// Compared letter for letter with the demangled class name, so renaming a class means renaming it
// here too.
const std::set<std::string> SCREENS{
    "LoginScene",           "PhoneLoginPanel",    "PhoneCodePanel",      "SetPwdPanel",
    "CountrySelectPanel",   "PrivacyPolicyPanel", "HallScene",           "HallBasicInfoPanel",
    "HeadSelectPanel",      "HallSettingPanel",   "ChooseLanguagePanel", "FaqPanel",
    "FeedbackPanel",        "ShopView",           "HallSocialPanel",     "HallEventPanel",
    "HallSignPanel",        "OnLineOpenPanel",    "OnLineRaisePanel",    "OnLineRewardPanel",
    "GameResultPanel",      "GameRulePanel",      "GameUserInfoPanel",   "LDLocalRoomPanel",
    "LDLocalRecordPanel",   "LDGameSceneLocal",   "LDLeaveLocalPanel",   "LDResultLayer",
    "LDRoomCreatePanel",    "LDMatchScene",       "LDGameSceneOnline",   "DMRoomSetScene",
    "DMMatchScene",         "DMGameSceneOnLine",  "DMExitLayer",         "DMDrewTwoRoundLayer",
    "DMDrewFourRoundLayer",
};

std::string figureOf(const std::string& screen, bool isArabic)
{
    return "moves on " + screen + (isArabic ? " in Arabic" : " in English");
}

} // namespace

const std::string& kindOf(const Node& node)
{
    static std::map<std::type_index, std::string> names;
    // The first sight of a class makes an empty entry, which is filled once. Map entries never
    // move, so the returned reference outlasts later additions.
    std::string& name = names[typeid(node)];
    if (name.empty()) {
        char* readable = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr);
        name = readable;
        // The demangler allocates its result with malloc, so it is freed rather than deleted.
        std::free(readable);
    }
    return name;
}

void countIfScreen(const Node& node)
{
    if (SCREENS.contains(kindOf(node)))
        count(figureOf(kindOf(node), LanguageInfo::getInstance()->isArabic()));
    else if (dynamic_cast<const PanelView*>(&node) || dynamic_cast<const Scene*>(&node))
        throw std::runtime_error(kindOf(node) + " is not in the list of screens");
}

std::vector<std::string> missedScreens(const Figures& figures)
{
    std::vector<std::string> missed;
    for (const std::string& screen : SCREENS) {
        for (const bool isArabic : {false, true}) {
            if (!figures.contains(figureOf(screen, isArabic)))
                missed.push_back(figureOf(screen, isArabic));
        }
    }
    return missed;
}
