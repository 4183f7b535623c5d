#pragma once

#include "core/account/HallPlayerInfo.h"
#include "core/account/ShopInfo.h"

class GoodsListResponse;
class LoginResponse;

/// The profile in a login answer: zeros and empty texts where it has none.
HallPlayerInfo toPlayerInfo(const LoginResponse& response);

std::vector<ShopGoods> toShopGoods(const GoodsListResponse& response);
std::vector<ShopGoodsTag> toShopGoodsTags(const GoodsListResponse& response);
