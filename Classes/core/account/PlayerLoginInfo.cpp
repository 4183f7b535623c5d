/*
 * Keeps the login in memory and in the key-value store alike. The constructor reads the stored
 * values once; after that each storing setter changes the member, writes it and flushes at once.
 */
#include "core/account/PlayerLoginInfo.h"

#include "core/services/PlatformManager.h"
#include "storage/KeyValueStore.h"

using engine::store;

namespace {

constexpr const char* ID_KEY = "key_login_id";
constexpr const char* TOKEN_KEY = "key_login_token";
constexpr const char* IS_GUEST_KEY = "key_login_type";

} // namespace

PlayerLoginInfo::PlayerLoginInfo()
    : idx_(store().getInt(ID_KEY)), token_(store().getString(TOKEN_KEY)),
      isGuest_(store().getBool(IS_GUEST_KEY))
{
}

void PlayerLoginInfo::setInfo(int idx, std::string token)
{
    idx_ = idx;
    token_ = std::move(token);
    store().setInt(ID_KEY, idx_);
    store().setString(TOKEN_KEY, token_);
    store().flush();
}

void PlayerLoginInfo::removeToken()
{
    // The empty token is stored too, or the next start would read the old one back and count as
    // logged in.
    token_.clear();
    store().setString(TOKEN_KEY, token_);
    store().flush();
}

void PlayerLoginInfo::setIsGuest(bool isGuest)
{
    isGuest_ = isGuest;
    store().setBool(IS_GUEST_KEY, isGuest_);
    store().flush();
}

std::string PlayerLoginInfo::getDid() const
{
    return PlatformManager::getInstance()->getDeviceId();
}
