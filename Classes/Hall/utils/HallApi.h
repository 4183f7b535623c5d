#pragma once

#include "Hall/utils/ApiAnswer.h"

#include <functional>

/// One call of the HTTP API. A signed one begins with the login token, the time and their signature.
struct ApiCall {
    enum Kind { POST, SIGNED_POST, SIGNED_GET };

    const char* path;
    Kind kind;
};

namespace calls {

inline constexpr ApiCall VISITOR_LOGIN{"AccountRelation/VisitorLogin", ApiCall::POST};
inline constexpr ApiCall FACEBOOK_LOGIN{"AccountRelation/LoginByFacebook", ApiCall::POST};
inline constexpr ApiCall PHONE_LOGIN{"AccountRelation/LoginByMobilePwd", ApiCall::POST};
inline constexpr ApiCall SEND_SMS_CODE{"AccountRelation/SmsCodeJudAdd", ApiCall::POST};
inline constexpr ApiCall CHECK_SMS_CODE{"AccountRelation/SmsCodeJudgement", ApiCall::POST};
inline constexpr ApiCall PHONE_REGISTER{"AccountRelation/MobileRegisterBySmsCode", ApiCall::POST};
inline constexpr ApiCall RESET_PASSWORD{"AccountRelation/SetPwdBySmsCode", ApiCall::POST};
inline constexpr ApiCall BIND_PHONE{"AccountRelation/VisitorBindMobileAndJudgement", ApiCall::SIGNED_POST};
inline constexpr ApiCall BIND_FACEBOOK{"AccountRelation/VisitorBindThirdPartyAndJudgement",
                                       ApiCall::SIGNED_POST};

inline constexpr ApiCall GAME_LIST{"SundryInfo/GetGameListAndroid", ApiCall::POST};
inline constexpr ApiCall SETTLEMENT_PERCENT{"SundryInfo/SettlementPercentInfo", ApiCall::SIGNED_GET};
inline constexpr ApiCall LAST_REWARD_TIME{"SundryInfo/DayRewardReceivedLastestTime", ApiCall::SIGNED_POST};
inline constexpr ApiCall OPEN_REWARD{"SundryInfo/DayRewardAdd", ApiCall::SIGNED_POST};
inline constexpr ApiCall RAISE_REWARD{"SundryInfo/DayRewardRaise", ApiCall::SIGNED_POST};
inline constexpr ApiCall FEEDBACK_LIST{"SundryInfo/FeedbackMsgList", ApiCall::SIGNED_POST};
inline constexpr ApiCall ADD_FEEDBACK{"SundryInfo/FeedbackMsgAdd", ApiCall::SIGNED_POST};

inline constexpr ApiCall IS_SIGN_IN_SHOWN{"SignIn/IsShowSignInModuleByNewPlate", ApiCall::SIGNED_POST};
inline constexpr ApiCall SIGN_IN_DAYS{"SignIn/AccountSignInTimeInfoByNewPlate", ApiCall::SIGNED_POST};
inline constexpr ApiCall SIGN_IN{"SignIn/SignInRecordAddByNewPlate", ApiCall::SIGNED_POST};

inline constexpr ApiCall ADD_ORDER{"Order/AddUnPayOrder", ApiCall::SIGNED_POST};
inline constexpr ApiCall VALIDATE_PURCHASE{"Order/GooglePayValidateByNewPlate", ApiCall::SIGNED_POST};

} // namespace calls

/// A call's own pairs, in order; each value is a text or an integer.
using ApiFields = engine::Value::Dictionary;
/// Runs only for an answer with HTTP status 200; judging that answer is its own business.
using ApiHandler = std::function<void(const ApiAnswer& answer)>;
/// Runs instead when the transfer fails or ends with another status.
using ApiFailure = std::function<void()>;

/// Makes the call, and drops its outcome if `requester` has left the stage by then. For example:
///
///     callApi(calls::ADD_FEEDBACK, {{"content", text}, {"parentMsgId", 0}}, *this,
///             [this](const ApiAnswer& answer) { ... });
void callApi(ApiCall call, const ApiFields& fields, engine::Node& requester, ApiHandler handler,
             ApiFailure onFailure = {});

/// Makes a call that belongs to no node.
void callApi(ApiCall call, const ApiFields& fields, ApiHandler handler = {}, ApiFailure onFailure = {});
