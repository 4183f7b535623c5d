#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

/// The steps by which a file is replaced, in order.
enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

/// Replaces `file` whole or not at all, making its folders: the content goes to "<file>.new", which
/// only its owner may read, is synced, and is renamed over `file`. `mayTake`, if given, is asked before
/// each step, and false makes that step fail. On failure, false, with errno saying why.
[[nodiscard]] bool writeAtomically(const std::filesystem::path& file, std::string_view content,
                                   const std::function<bool(WriteStep)>& mayTake = {});

} // namespace engine
