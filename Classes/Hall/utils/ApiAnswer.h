#pragma once

#include "base/Value.h"

/// The JSON envelope of the API. Whatever is missing or of the wrong type reads as 0 or as empty.
class ApiAnswer {
public:
    static constexpr int CODE_SUCCESS = 200;

    explicit ApiAnswer(std::string text);

    /// The body as it came.
    const std::string& text() const { return text_; }
    /// False for an error page, an empty body or any other JSON.
    bool isObject() const { return root_.isDictionary(); }
    bool isSuccess() const { return resultCode() == CODE_SUCCESS; }

    int resultCode() const { return root_["resultCode"].asInt(); }
    /// A text for the player.
    const std::string& resultMsg() const { return root_["resultMsg"].asString(); }
    const engine::Value& data() const { return root_["data"]; }

private:
    std::string text_;
    engine::Value root_;
};
