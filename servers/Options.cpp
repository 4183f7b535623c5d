/*
 * Looks up named strings in an XML property list, where each key element is followed by its value
 * as the next sibling.
 */
#include "Options.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace standin {

Secrets readSecrets(const std::filesystem::path& config)
{
    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed = document.load_file(config.c_str()); !parsed)
        throw std::runtime_error("cannot read " + config.string() + ": " + parsed.description());

    const auto setting = [&](const std::string& name) -> std::string {
        for (const pugi::xml_node key : document.child("plist").child("dict").children("key")) {
            // A key whose value has no text yields an empty string; an absent key throws.
            if (name == key.child_value())
                return key.next_sibling().child_value();
        }
        throw std::runtime_error(config.string() + " has no " + name);
    };
    return {setting("wsSalt"), setting("httpSalt"), setting("bindSecret")};
}

} // namespace standin
