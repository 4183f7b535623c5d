#include "Hall/utils/HallApi.h"

#include "core/AppConfig.h"
#include "core/account/PlayerLoginInfo.h"
#include "core/net/HttpController.h"
#include "core/utils/Signatures.h"
#include "core/utils/TimeUtils.h"
#include "scene/Node.h"

namespace {

std::string percentEncoded(std::string_view text)
{
    constexpr std::string_view unreserved =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view hexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : text) {
        const auto byte = static_cast<unsigned char>(character);
        if (unreserved.find(character) != unreserved.npos)
            encoded += character;
        else
            encoded += {'%', hexDigits[byte / 16], hexDigits[byte % 16]};
    }
    return encoded;
}

std::string formOf(const ApiFields& fields)
{
    std::string form;
    for (const auto& [name, value] : fields) {
        if (!form.empty())
            form += '&';
        form += name + '=' +
                (value.isInt64() ? std::to_string(value.asInt64()) : percentEncoded(value.asString()));
    }
    return form;
}

ApiFields withSignedPrefix(const ApiFields& fields)
{
    const std::string token = PlayerLoginInfo::getInstance()->getToken();
    const std::string time = getTime();
    ApiFields all{{"token", token}, {"timeSpan", time}, {"sign", getHttpSign(token, time)}};
    all.insert(all.end(), fields.begin(), fields.end());
    return all;
}

} // namespace

void callApi(ApiCall call, const ApiFields& fields, engine::Node& requester, ApiHandler handler,
             ApiFailure onFailure)
{
    callApi(call, fields, handler ? requester.guarded(std::move(handler)) : ApiHandler(),
            onFailure ? requester.guarded(std::move(onFailure)) : ApiFailure());
}

void callApi(ApiCall call, const ApiFields& fields, ApiHandler handler, ApiFailure onFailure)
{
    const std::string url = "https://" + AppConfig::getInstance()->apiHost + "/QuontaGame/" + call.path;
    const std::string form = formOf(call.kind == ApiCall::POST ? fields : withSignedPrefix(fields));
    auto onBody = [handler = std::move(handler)](const std::string& body) {
        if (handler)
            handler(ApiAnswer(body));
    };

    if (call.kind == ApiCall::SIGNED_GET)
        HttpController::httpRequest(url + '?' + form, HttpController::GET, {}, std::move(onBody),
                                    std::move(onFailure));
    else
        HttpController::httpRequest(url, HttpController::POST, form, std::move(onBody), std::move(onFailure));
}
