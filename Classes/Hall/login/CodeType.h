#pragma once

/// What an SMS code is for, by the API's numbers.
enum class CODE_TYPE { SIGN_UP = 1, FORGOT_PASSWORD = 3 };
