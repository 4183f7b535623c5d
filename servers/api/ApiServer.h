#pragma once

#include "api/LoginApi.h"
#include "api/ShopApi.h"

namespace standin {

/// The HTTPS API. It finds a call's handler, checks the signature for it, and wraps its answer or its refusal
/// in the envelope.
class ApiServer {
public:
    explicit ApiServer(Backend& backend);
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;

    std::string smsCode(const Phone& phone) const { return smsCodes_.lastSentTo(phone); }

private:
    using Handler = std::function<Answer(const Form&)>;
    /// Gets the id of the player whose token signed the call.
    using SignedHandler = std::function<Answer(int playerId, const Form&)>;

    struct Route {
        std::string method;
        Handler handle;
    };

    void addRoutes();
    void route(const std::string& path, Handler handler, const std::string& method = "POST");
    Handler signedBy(SignedHandler handler);

    HttpResponse serve(const HttpRequest& request);
    Answer answer(const Route& route, const HttpRequest& request);

    Backend& backend_;
    SmsCodes smsCodes_;
    LoginApi logins_;
    ShopApi shop_;
    std::map<std::string, Route> routes_;
};

} // namespace standin
