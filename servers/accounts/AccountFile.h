#pragma once

#include "accounts/Account.h"

#include <filesystem>

namespace standin {

/// The accounts kept in `file`; none if it does not exist. Throws if it is damaged, and leaves it alone.
std::vector<Account> loadAccounts(const std::filesystem::path& file);

void saveAccounts(const std::filesystem::path& file, const std::vector<Account>& accounts);

} // namespace standin
