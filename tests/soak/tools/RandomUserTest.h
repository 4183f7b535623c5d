#pragma once

#include "soak/tools/WholeGameTest.h"

/// A user who taps, drags and types at random, on a network whose answers come late.
class RandomUserTest : public WholeGameTest {
protected:
    RandomUserTest();

    /// Makes moves until `isDone`, starting the game afresh every so often.
    void roam(const std::function<bool()>& isDone);

    /// Delivers an answer; a derived fixture may deliver others first.
    virtual void deliver(const std::string& /*url*/, const engine::HttpResponse& answer,
                         const Wiretap::Delivery& delivery)
    {
        delivery(answer);
    }

private:
    void startAfresh();
    void onAnswer(const engine::HttpRequest& request, engine::HttpResponse answer,
                  const Wiretap::Delivery& delivery);

    /// Takes turns for a while, or up to the end of the round or the game.
    void playProperly();
    void makeMove();
    void dragAnywhere();
    void useKeyboard();
    void fillInForm(bool isPassword);
    /// Asks for a code, waits for it and types it in.
    void enterCode();
    void answerPlatform();
    void countScreens() const;

    int starts_ = 0;
    bool mustChooseLogin_ = false;
    /// What the user would type to get on: a phone number, or the code that was sent to it.
    std::string phoneNumber_;
    std::string smsCode_;
};
