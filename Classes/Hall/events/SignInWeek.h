#pragma once

#include "base/Value.h"

#include <vector>

constexpr std::size_t SIGN_IN_DAY_COUNT = 7;

/// One reward of a day. Only its least amount is shown.
struct SIGNIN_REWARD_MODELS {
    int rewardType = 0;
    int rewardMinCount = 0;
    int rewardMaxCount = 0;
};

/// One day of the sign-in week, as the API reports it.
struct SIGNIN_TIMEINFO_MODELS {
    int signInType = 0;
    int dayCount = 0;
    int dayTimeSpan = 0;
    bool isSignIn = false;
    std::vector<SIGNIN_REWARD_MODELS> rewardModels;
};

using SignInWeek = std::vector<SIGNIN_TIMEINFO_MODELS>;

enum class SignInLook { Signed, Today, Later };

/// The first seven days of the API's list. Whatever is missing or of another type reads as 0 or unsigned.
SignInWeek readSignInWeek(const engine::Value& days);

/// The looks of the cards, first day first. They end before a signed day that follows an unsigned one.
std::vector<SignInLook> looksOf(const SignInWeek& week, bool canSignToday);
