#pragma once

#include "base/Value.h"

#include <optional>

// A table is a file in the shape of an API answer. It is kept in the writable folder, and its default
// is shipped under "Config/" by the same name.

/// Replaces the table by `text` up to its first NUL. If that fails, the old table stays.
void writeTableFile(const std::string& name, std::string_view text);

/// Writes the default, empty if none is shipped, unless the table is there already.
void copyDefaultTableFile(const std::string& name);

/// The objects in the "data" of the table, or of its default if it is not there. None when the file is
/// not a successful answer with such an array.
std::optional<engine::Value::Array> readTableRows(const std::string& name);
