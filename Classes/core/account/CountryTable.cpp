/*
 * Finds countries by number and draws their flags, loading the table on every lookup.
 */
#include "core/account/CountryTable.h"

#include "scene/Sprite.h"
#include "storage/PropertyList.h"

using namespace engine;

Value CountryTable::load()
{
    return loadPropertyList("Config/country.plist");
}

Value CountryTable::find(int number)
{
    return load()[std::to_string(number)];
}

void CountryTable::showFlag(Node& holder, const Value& country, Size size)
{
    // Cleared before the check, so a country without a flag leaves the holder empty instead of
    // showing the previous flag.
    holder.removeAllChildren();
    const std::string& picture = country["flagUrl"].asString();
    if (picture.empty())
        return;
    if (Sprite* flag = holder.addChild(Sprite::create("Common/country_flag/" + picture + ".png")))
        flag->scaleToSize(size);
}
