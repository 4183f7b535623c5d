/*
 * Mirrors a sheet for Arabic and puts its tagged content right again.
 */
#include "Hall/events/EventSheet.h"

#include "core/services/LanguageInfo.h"

void EventSheet::mirrorSheet(std::initializer_list<const char*> holders) const
{
    const LanguageInfo& language = *LanguageInfo::getInstance();
    if (!language.isArabic())
        return;

    // The scale of -1 flips everything on the sheet, its texts included.
    language.setTitleStringAndScale(sheet().setScaleX(-1));
    for (const char* name : holders)
        language.setTitleStringAndScale(sheet().child(name));
}
