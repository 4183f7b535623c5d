#include "Hall/utils/HallConversions.h"

#include "Hall/utils/protobuf/GameHall.pb.h"

HallPlayerInfo toPlayerInfo(const LoginResponse& response)
{
    const SelfPlayerInfo& account = response.info();
    const PlayerShowInfo& shown = account.playershowinfo();
    HallPlayerInfo player{.money = account.money(),
                          .gold = account.gold(),
                          .vipexp = account.vipexp(),
                          .exp = account.exp(),
                          .isRecharged = account.isrecharged(),
                          .unreadFmsg = account.unreadfmsg(),
                          .idx = shown.idx(),
                          .faceId = shown.faceid(),
                          .nikeName = shown.nikename(),
                          .faceUrl = shown.faceurl(),
                          .placeId = shown.placeid(),
                          .ftype = shown.ftype(),
                          .country = shown.country(),
                          .level = shown.level(),
                          .viplevel = shown.viplevel()};
    for (const GameWinRate& rate : shown.winrate())
        player.winRate.push_back({rate.gameid(), rate.winnum(), rate.totalnum()});
    return player;
}

std::vector<ShopGoods> toShopGoods(const GoodsListResponse& response)
{
    std::vector<ShopGoods> list;
    for (const Goods& goods : response.goods()) {
        list.push_back({.id = goods.id(),
                        .androidId = goods.androidid(),
                        .iosId = goods.iosid(),
                        .name = goods.name(),
                        .type = goods.type(),
                        .num = goods.num(),
                        .SpentType = goods.spenttype(),
                        .price = goods.price(),
                        .levelNeed = goods.levelneed(),
                        .effectiveTime = goods.effectivetime(),
                        .expireTime = goods.expiretime(),
                        .Sort = goods.sort(),
                        .firstChargeValue = goods.firstchargevalue()});
    }
    return list;
}

std::vector<ShopGoodsTag> toShopGoodsTags(const GoodsListResponse& response)
{
    std::vector<ShopGoodsTag> tags;
    for (const GoodsTag& tag : response.goodstag())
        tags.push_back({tag.id(), tag.type()});
    return tags;
}
