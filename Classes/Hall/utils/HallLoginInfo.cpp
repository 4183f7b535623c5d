#include "Hall/utils/HallLoginInfo.h"

#include "Hall/utils/ApiAnswer.h"
#include "core/account/PlayerLoginInfo.h"

namespace {

constexpr int VISITOR_LOGIN_TYPE = 0;

} // namespace

HallLoginInfo::HallLoginInfo(const std::string& answer)
{
    const ApiAnswer envelope(answer);
    statusCode_ = envelope.resultCode();
    resultMsg_ = envelope.resultMsg();

    const int id = envelope.data()["id"].asInt();
    const std::string& token = envelope.data()["token"].asString();
    if (!envelope.isSuccess() || id == 0 || token.empty())
        return;
    id_ = id;
    token_ = token;
    PlayerLoginInfo::getInstance()->setIsGuest(envelope.data()["loginType"].asInt() == VISITOR_LOGIN_TYPE);
}
