#pragma once

/// A game's player record with only the profile filled in. Both games' servers describe a player with the
/// same fields, each in a message type of its own.
template <typename Record, typename Profile>
Record recordWithProfile(const Profile& profile)
{
    Record record;
    record.idx = profile.idx();
    record.faceId = profile.faceid();
    record.nikeName = profile.nikename();
    record.faceUrl = profile.faceurl();
    record.placeId = profile.placeid();
    record.ftype = profile.ftype();
    record.country = profile.country();
    record.level = profile.level();
    record.viplevel = profile.viplevel();
    record.winCount = profile.wincount();
    record.totalCount = profile.totalcount();
    return record;
}
