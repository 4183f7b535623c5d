/*
 * Answers the game's HTTPS calls from a table that gives each path a method and a handler. The
 * constructor fills the table before it starts to listen. serve() finds the route and answer()
 * checks the method and runs the handler, whose result goes back in a JSON envelope. Handlers
 * wrapped by signedBy() run after the token and signature are checked, and receive the account's
 * id. A Refusal thrown on the way becomes an answer with the code REFUSED.
 */
#include "api/ApiServer.h"

#include "api/RewardApi.h"
#include "api/SundryApi.h"
#include "common/Crypto.h"
#include "common/Refusal.h"
#include "common/Text.h"
#include "wire/Certificate.h"

namespace standin {

namespace {

constexpr char NAME[] = "api";
constexpr char BASE_PATH[] = "/QuontaGame/";

} // namespace

ApiServer::ApiServer(Backend& backend)
    : backend_(backend), smsCodes_(backend), logins_(backend, smsCodes_), shop_(backend)
{
    addRoutes();
    const Options& options = backend_.options;
    // The bound handler holds a pointer to this object, which must therefore stay in place for as
    // long as the transport may call it.
    backend_.transport.serveHttps(API_PORT, certificateFor(options.address, options.dataFolder),
                                  std::bind_front(&ApiServer::serve, this));
}

void ApiServer::addRoutes()
{
    // Binds a method to the shared logins_ object. Logging in, signing up and resetting a password
    // go without signedBy(), as a client has no token before it logs in; binding a visitor's
    // account needs one.
    const auto login = [this](auto call) { return std::bind_front(call, &logins_); };
    route("AccountRelation/VisitorLogin", login(&LoginApi::asVisitor));
    route("AccountRelation/LoginByFacebook", login(&LoginApi::byFacebook));
    route("AccountRelation/LoginByMobilePwd", login(&LoginApi::byPhone));
    route("AccountRelation/SmsCodeJudAdd", login(&LoginApi::sendCode));
    route("AccountRelation/SmsCodeJudgement", login(&LoginApi::checkCode));
    route("AccountRelation/MobileRegisterBySmsCode", login(&LoginApi::signUpByPhone));
    route("AccountRelation/SetPwdBySmsCode", login(&LoginApi::resetPassword));
    route("AccountRelation/VisitorBindMobileAndJudgement", signedBy(login(&LoginApi::bindPhone)));
    route("AccountRelation/VisitorBindThirdPartyAndJudgement", signedBy(login(&LoginApi::bindFacebook)));

    route("Order/AddUnPayOrder", signedBy(std::bind_front(&ShopApi::placeOrder, &shop_)));
    route("Order/GooglePayValidateByNewPlate", signedBy(std::bind_front(&ShopApi::validatePurchase, &shop_)));

    // bind_front stores copies of its arguments, so std::ref is what makes these handlers work on
    // the one shared backend. The account's id and the form are filled in at each request.
    const auto player = [this](auto call) { return signedBy(std::bind_front(call, std::ref(backend_))); };
    route("SignIn/IsShowSignInModuleByNewPlate", player(maySignIn));
    route("SignIn/AccountSignInTimeInfoByNewPlate", player(listSignInWeek));
    route("SignIn/SignInRecordAddByNewPlate", player(signIn));
    route("SundryInfo/DayRewardReceivedLastestTime", player(lastChestTime));
    route("SundryInfo/DayRewardAdd", player(openChest));
    route("SundryInfo/DayRewardRaise", player(raiseChest));
    route("SundryInfo/FeedbackMsgList", player(listFeedback));
    route("SundryInfo/FeedbackMsgAdd", player(addFeedback));

    route("SundryInfo/GetGameListAndroid", listGames);
    // For a GET, answer() builds the form from the query. The lambda ignores the account's id, but
    // the signature is checked all the same.
    route("SundryInfo/SettlementPercentInfo", signedBy([](int, const Form&) { return listRankShares(); }),
          "GET");
}

void ApiServer::route(const std::string& path, Handler handler, const std::string& method)
{
    // The key is the whole path, since serve() looks up request.path as it came. A path registered
    // twice keeps the later handler.
    routes_[BASE_PATH + path] = {method, std::move(handler)};
}

ApiServer::Handler ApiServer::signedBy(SignedHandler handler)
{
    // The checks run at each request, not when the route is added. The signature covers the token
    // and the time, together with the salt shared with the client.
    return [this, handler = std::move(handler)](const Form& form) {
        const std::string& token = form.text("token");
        const std::string& time = form.text("timeSpan");
        require(isTimeStamp(time), "timeSpan is not in milliseconds");
        form.expect("sign", apiSignature(token, time, backend_.options.secrets.httpSalt));

        // findBy() matches no blank value, so an empty token cannot select an account that has
        // none.
        const Account* account = backend_.accounts.findBy(&Account::token, token);
        require(account, "token is unknown");
        return handler(account->id, form);
    };
}

HttpResponse ApiServer::serve(const HttpRequest& request)
{
    const auto route = routes_.find(request.path);
    // A path without an equals sign is logged whole, since find() then gives npos.
    if (route == routes_.end()) {
        // A query that has slipped into the path would hold the token.
        backend_.log.refused(NAME, request.path.substr(0, request.path.find('=')), "there is no such call");
        return HttpResponse::notFound();
    }

    const Answer result = answer(route->second, request);
    const Json envelope = Json::object({{"resultCode", static_cast<int>(result.code)},
                                        {"resultMsg", result.message},
                                        {"data", result.data}});
    return {.contentType = "application/json; charset=utf-8", .body = envelope.text()};
}

Answer ApiServer::answer(const Route& route, const HttpRequest& request)
{
    // Catches refusals alone; any other exception passes through serve() to its caller. The reason
    // goes to the log and, as resultMsg, to the client, so its wording must suit both.
    try {
        require(request.method == route.method, "it must be a " + route.method);
        return route.handle(Form(request.method == "GET" ? request.query : request.body));
    } catch (const Refusal& refusal) {
        backend_.log.refused(NAME, request.path, refusal.what());
        return {.message = refusal.what(), .code = Answer::REFUSED};
    }
}

} // namespace standin
