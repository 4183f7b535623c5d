/*
 * Loads the property list into one object that the whole process shares. `getInstance` reads the
 * packaged file only while no `load` has succeeded, so a configuration loaded before the first use
 * takes its place. Each later success overwrites the same object, so pointers to it stay good and
 * see the new values.
 */
#include "core/AppConfig.h"

#include "base/Fault.h"
#include "base/Service.h"
#include "storage/Files.h"
#include "storage/PropertyList.h"

namespace {

// A further required text needs a field and a row here; `load` then refuses a file without it.
constexpr std::pair<const char*, std::string AppConfig::*> REQUIRED_KEYS[] = {
    {"apiHost", &AppConfig::apiHost},       {"hallHost", &AppConfig::hallHost},
    {"webHost", &AppConfig::webHost},       {"wsSalt", &AppConfig::wsSalt},
    {"httpSalt", &AppConfig::httpSalt},     {"bindSecret", &AppConfig::bindSecret},
    {"voiceAppId", &AppConfig::voiceAppId},
};

} // namespace

AppConfig* AppConfig::getInstance()
{
    if (!m_instance) {
        if (const auto error = load(engine::packagedPath(PACKAGED_FILE)))
            engine::reportFault(*error);
    }
    return engine::lazyService(m_instance);
}

std::optional<std::string> AppConfig::load(const std::filesystem::path& file)
{
    const std::string subject = "the configuration " + file.string();
    const auto text = engine::readFile(file);
    if (!text)
        return subject + " cannot be read";
    const engine::Value entries = engine::parsePropertyList(*text).value_or(engine::Value());
    if (!entries.isDictionary())
        return subject + " is not a property list of strings";

    // Filled aside and moved in only when complete, so a file that lacks its last key leaves the
    // current configuration untouched.
    AppConfig config;
    for (const auto& [key, member] : REQUIRED_KEYS) {
        config.*member = entries[key].asString();
        if ((config.*member).empty())
            return subject + " lacks the string \"" + key + "\"";
    }
    config.caFile = entries["caFile"].asString();

    *engine::lazyService(m_instance) = std::move(config);
    return std::nullopt;
}

std::filesystem::path AppConfig::caPath() const
{
    const std::filesystem::path file = caFile;
    return file.is_absolute() ? file : engine::writablePath(caFile);
}
