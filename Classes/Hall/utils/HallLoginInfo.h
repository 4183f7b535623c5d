#pragma once

#include <string>

/// Reads the answer to a login, or to any call about a phone account.
class HallLoginInfo {
public:
    /// The API takes no such login, and the other ways to log in are to be offered.
    static constexpr int CODE_CHOOSE_LOGIN = 301;

    /// For a login, also stores in the login record whether the account is a visitor's.
    explicit HallLoginInfo(const std::string& answer);

    /// Code 200 with both an id and a token. Only then is there an account to store.
    bool isLogin() const { return id_ != 0; }

    /// 0 when the answer has no code.
    int getStatusCode() const { return statusCode_; }
    int getId() const { return id_; }
    const std::string& getToken() const { return token_; }
    const std::string& getResultMsg() const { return resultMsg_; }

private:
    int statusCode_ = 0;
    int id_ = 0;
    std::string token_;
    std::string resultMsg_;
};
