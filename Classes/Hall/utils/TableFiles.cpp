/*
 * Serves tables from the writable folder, with the packaged default standing in where no file is
 * stored. Reading falls back by itself, so no table has to be copied beforehand.
 */
#include "Hall/utils/TableFiles.h"

#include "Hall/utils/ApiAnswer.h"
#include "core/utils/TextUtils.h"
#include "storage/BackgroundWrites.h"
#include "storage/Files.h"

namespace {

std::string defaultText(const std::string& name)
{
    return engine::readPackagedFile("Config/" + name).value_or("");
}

} // namespace

void writeTableFile(const std::string& name, std::string_view text)
{
    // The copy outlives the caller's buffer, which `text` only views and the background write may
    // outlast.
    engine::writeWritableFileInBackground(name, std::string(upToFirstNul(text)));
}

void copyDefaultTableFile(const std::string& name)
{
    if (!engine::writableFileExists(name))
        writeTableFile(name, defaultText(name));
}

std::optional<engine::Value::Array> readTableRows(const std::string& name)
{
    const auto stored = engine::readWritableFile(name);
    // The default replaces only a file that cannot be read; a stored one with bad content gives
    // none.
    const ApiAnswer table(stored ? *stored : defaultText(name));
    if (!table.isSuccess() || !table.data().isArray())
        return std::nullopt;
    engine::Value::Array rows = table.data().asArray();
    std::erase_if(rows, [](const engine::Value& row) { return !row.isDictionary(); });
    return rows;
}
