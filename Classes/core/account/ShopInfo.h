#pragma once

#include "base/Service.h"

#include <cstdint>
#include <string>
#include <vector>

/// One goods on sale, field for field as the hall server sends it.
struct ShopGoods {
    int id = 0;
    /// The product id at Google Play.
    std::string androidId;
    std::string iosId;
    std::string name;
    /// A `GoodsType`: 1 coins, 2 diamonds.
    int type = 0;
    int num = 0;
    int SpentType = 0;
    /// In hundredths of a US dollar.
    int price = 0;
    int levelNeed = 0;
    std::int64_t effectiveTime = 0;
    std::int64_t expireTime = 0;
    int Sort = 0;
    int firstChargeValue = 0;
};

/// The badge, a `GoodsTagType`, of the goods `id`.
struct ShopGoodsTag {
    int id = 0;
    int type = 0;
};

/// The goods and badges of the hall server's last list, in its order. A logout does not clear them.
class ShopInfo {
public:
    static ShopInfo* getInstance() { return engine::lazyService(m_info); }

    void setShopListVec(const std::vector<ShopGoods>& goods) { goods_ = goods; }
    std::vector<ShopGoods> getShopListVec() const { return goods_; }
    void setShopGoodsTypeVec(const std::vector<ShopGoodsTag>& tags) { tags_ = tags; }
    std::vector<ShopGoodsTag> getShopGoodsTypeVec() const { return tags_; }

    /// The first badge listed for the goods, or 0 for none.
    int getShopTypeMes(int goodsId) const;

private:
    static inline ShopInfo* m_info = nullptr;

    std::vector<ShopGoods> goods_;
    std::vector<ShopGoodsTag> tags_;
};
