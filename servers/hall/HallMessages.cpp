/*
 * Turns accounts and the shop's packs into the hall's protobuf messages. ownProfile() wraps the
 * public profile together with the wallet, so a change to publicProfile() shows in both.
 * goodsList() sends packs and badges as two lists, joined by the pack's id.
 */
#include "hall/HallMessages.h"

#include "Games/Domino/DMGameTypes.h"
#include "Games/Ludo/LDGameTypes.h"
#include "hall/Catalogue.h"

namespace standin {

namespace {

void describePack(Goods& goods, const Pack& pack)
{
    goods.set_id(pack.id);
    goods.set_androidid(pack.productId());
    goods.set_iosid(pack.productId());
    goods.set_name(pack.name());
    // The value is carried over by number, so a currency added to Pack needs the same number in
    // GoodsType.
    goods.set_type(static_cast<GoodsType>(pack.currency));
    goods.set_num(pack.amount);
    goods.set_spenttype(SPENT_MONEY);
    // The price goes out in cents, so 99 stands for 0.99.
    goods.set_price(pack.priceInCents);
    goods.set_levelneed(0);
    goods.set_effectivetime(0);
    goods.set_expiretime(0);
    goods.set_sort(pack.id);
    goods.set_firstchargevalue(0);
}

} // namespace

PlayerShowInfo publicProfile(const Account& account, bool isOnline)
{
    PlayerShowInfo profile;
    describePlayer(profile, account, isOnline);
    for (const int gameId : {LUDO_GAME_ID, DOMINO_GAME_ID}) {
        const GameRecord record = account.recordOf(gameId);
        GameWinRate& rate = *profile.add_winrate();
        rate.set_gameid(gameId);
        rate.set_winnum(record.won);
        rate.set_totalnum(record.played);
    }
    return profile;
}

SelfPlayerInfo ownProfile(const Account& account)
{
    SelfPlayerInfo info;
    describeWallet(info, account);
    *info.mutable_playershowinfo() = publicProfile(account, true);
    info.set_vipexp(0);
    info.set_unreadfmsg(0);
    return info;
}

GoodsListResponse goodsList()
{
    GoodsListResponse list;
    for (const Pack& pack : catalogue()) {
        describePack(*list.add_goods(), pack);
        // Pack 101 has no badge and appears among the goods alone, while pack 102 also adds a tag
        // with its id.
        if (pack.badge == Pack::Badge::NONE)
            continue;
        GoodsTag& tag = *list.add_goodstag();
        tag.set_id(pack.id);
        tag.set_type(static_cast<GoodsTagType>(pack.badge));
    }
    return list;
}

} // namespace standin
