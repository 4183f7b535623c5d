/*
 * Declares the builders of the hall's messages, and a helper that marks an answer as failed.
 */
#pragma once

#include "Hall/utils/protobuf/GameHall.pb.h"
#include "accounts/Account.h"

namespace standin {

PlayerShowInfo publicProfile(const Account& account, bool isOnline);
SelfPlayerInfo ownProfile(const Account& account);
GoodsListResponse goodsList();

/// `answer`, marked as failed with `code`.
template <class Answer>
Answer failed(ErrorCode code, Answer answer = {})
{
    // Other fields that the caller has set are kept beside the error.
    answer.set_result(FAILED);
    answer.set_code(code);
    return answer;
}

} // namespace standin
