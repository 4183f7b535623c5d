#pragma once

#include "Hall/events/SignInWeek.h"
#include "core/Engine.h"

/// One day's card on the sign-in sheet. It begins hidden and disabled.
class SignInCard {
public:
    explicit SignInCard(Node& card);

    Button& button() const { return button_; }

    void show() { card_.setVisible(true); }
    void setAmount(int amount);
    /// Only today's card takes a tap.
    void setLook(SignInLook look);

private:
    Node& card_;
    Button& button_;
};
