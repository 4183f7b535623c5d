#pragma once

#include "core/ZOrder.h"
#include "core/services/LanguageInfo.h"
#include "core/widgets/PromptBoxShow.h"

/// Shows a toast over `panel`; `english` is also the text's key in the Arabic table.
inline void showToast(Node& panel, const std::string& english)
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    const std::string text = language.isArabic() ? language.getStringByKey(english) : english;
    panel.addChild(PromptBoxShow::createWithText(text), TOAST_Z);
}
