/*
 * Looks up a goods' badge by searching the list in order.
 */
#include "core/account/ShopInfo.h"

#include <algorithm>

int ShopInfo::getShopTypeMes(int goodsId) const
{
    const auto tag = std::ranges::find(tags_, goodsId, &ShopGoodsTag::id);
    return tag == tags_.end() ? 0 : tag->type;
}
