/*
 * Makes four requests, then answers or fails them through the test's api, and checks what was sent
 * and which callbacks ran.
 */
#include "core/net/HttpController.h"
#include "support/GameTest.h"

using namespace std::string_literals;
using HttpControllerTest = FirstRunTest;

TEST_F(HttpControllerTest, OnlyAPostCarriesABodyAndOnlyStatus200IsAnAnswer)
{
    std::vector<std::string> bodies;
    const auto keep = [&](const std::string& body) { bodies.push_back(body); };
    HttpController::httpRequest("http://host/get", HttpController::GET, "a=1", keep);
    // The s suffix keeps the zero byte inside the string, yet the body that goes out ends before
    // it.
    HttpController::httpRequest("http://host/post", HttpController::POST, "a=1\0&b=2"s, keep);
    HttpController::httpRequest("http://host/down", HttpController::GET, "", keep);
    // An answer with status 200 must also cope with an empty callback.
    HttpController::httpRequest("http://host/unread", HttpController::GET, "", {});

    api.answer("get", "");
    api.answer("post", "Not found", 404);
    api.fail("down");
    api.answer("unread", "text");

    EXPECT_EQ(api.last("get").body, "");
    EXPECT_EQ(api.last("post").body, "a=1");
    // The single entry is the empty answer to "get"; the 404 and the failure add none.
    EXPECT_THAT(bodies, testing::ElementsAre(""));
}
