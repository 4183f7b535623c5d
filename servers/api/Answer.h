#pragma once

#include "common/Json.h"

namespace standin {

/// The envelope of every answer of the API.
struct Answer {
    enum Code { OK = 200, DEVICE_IS_BOUND = 301, REFUSED = 400 };

    Json data;
    /// For the player: some panels show it in a toast.
    std::string message = "OK";
    Code code = OK;
};

} // namespace standin
