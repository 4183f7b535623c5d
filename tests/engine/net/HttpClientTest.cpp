/*
 * Sends real requests from the HTTP client to servers on the loopback address, each of which plays
 * a short script. fetch() turns the client's callback into a plain return value by running frames
 * until the answer is there. A request that fails in any of the ways tried here is answered with
 * status 0.
 */
#include "net/HttpClient.h"
#include "LoopbackServer.h"
#include "support/StageTest.h"

using namespace engine;
using namespace std::chrono_literals;
using testing::FieldsAre;

class HttpClientTest : public StageTest {
protected:
    static HttpResponse fetch(HttpRequest request)
    {
        // Shared with the callback, which may still write to it after the wait below has given up.
        // Without an answer, value() throws.
        const auto answer = std::make_shared<std::optional<HttpResponse>>();
        httpClient().send(std::move(request), [answer](const HttpResponse& response) { *answer = response; });
        EXPECT_TRUE(runFramesUntil([&] { return answer->has_value(); }));
        return answer->value();
    }

    static std::function<void(Peer&)> replying(std::string bytes)
    {
        // Once the script returns, the server ends its side of the connection, which marks the end
        // of a body sent without a length.
        return [bytes = std::move(bytes)](Peer& client) {
            client.readHead();
            client.write(bytes);
        };
    }

    static std::string answerWith(const std::string& body)
    {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body;
    }

    static std::string redirectTo(const std::string& url)
    {
        return "HTTP/1.1 302 Found\r\nLocation: " + url + "\r\nContent-Length: 0\r\n\r\n";
    }

    // Only the path is put together here. The tests that need the file first call certificateFor()
    // with the same folder.
    const std::filesystem::path trusted = scratchFolder / standin::CERTIFICATE_FILE;
};

TEST_F(HttpClientTest, PostsOverHttpsOnlyToAServerThatItTrusts)
{
    const LoopbackServer echo(
        [](Peer& client) {
            // Five characters take in the space after POST, so the echo reads "POST a=1". The body
            // is read by its exact length of 3, as asking for more would block.
            const std::string method = client.readHead().substr(0, 5);
            client.write(answerWith(method + client.read(3)));
        },
        standin::certificateFor("127.0.0.1", scratchFolder));
    const std::string url = "https://" + echo.address();

    EXPECT_THAT(fetch({url, true, "a=1", trusted}), FieldsAre(200, "POST a=1"));
    EXPECT_EQ(fetch({url, true, "a=1", scratchFolder / "not-made-yet.pem"}).status, 0);
}

TEST_F(HttpClientTest, ATrustedCertificateForAnotherHostFails)
{
    const LoopbackServer server(replying(answerWith("hello")),
                                standin::certificateFor("127.0.0.2", scratchFolder));

    EXPECT_EQ(fetch({.url = "https://" + server.address(), .extraCaFile = trusted}).status, 0);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetchedRedirectsIncluded)
{
    std::atomic<int> visits = 0;
    const LoopbackServer target([&](Peer& client) {
        ++visits;
        replying(answerWith("moved"))(client);
    });

    // Each address is tried directly and then as the target of a redirect. The ftp address points
    // at the live target, so an attempt to follow it would be counted in `visits`.
    for (const std::string& url : {std::string("file:///etc/passwd"), "ftp://" + target.address() + "/x"}) {
        const LoopbackServer redirector(replying(redirectTo(url)));
        EXPECT_THAT(fetch({url}), FieldsAre(0, ""));
        EXPECT_THAT(fetch({"http://" + redirector.address()}), FieldsAre(0, ""));
    }
    EXPECT_EQ(visits, 0);

    // The same target reached by http shows that redirects are followed as such.
    const LoopbackServer redirector(replying(redirectTo("http://" + target.address())));
    EXPECT_THAT(fetch({"http://" + redirector.address()}), FieldsAre(200, "moved"));
}

TEST_F(HttpClientTest, AnAnswerThatIsCutOffOrTooLongFails)
{
    // One byte over the limit and with no length announced, so the client can only notice while it
    // is reading. The other two replies are nothing at all, and 4 bytes of a promised 9.
    const std::string endless = "HTTP/1.1 200 OK\r\n\r\n" + std::string(HttpResponse::maxBodySize + 1, 'x');
    for (const std::string& reply :
         {std::string(), std::string("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"), endless}) {
        const LoopbackServer server(replying(reply));
        EXPECT_EQ(fetch({"http://" + server.address()}).status, 0) << reply.substr(0, 60);
    }
}

TEST_F(HttpClientTest, AServerThatHangsHoldsUpNoOtherAndIsGivenUp)
{
    const LoopbackServer silent([](Peer& client) { client.waitForClose(); });
    const LoopbackServer prompt(replying(answerWith("")));
    // With an hour to run, this request stays open during both fetches below. A client that served
    // one request at a time would never get to them before fetch() gave up.
    httpClient().send({.url = "http://" + silent.address(), .timeout = 1h}, [](const HttpResponse&) {
        ADD_FAILURE() << "it is still on its way when the process ends";
    });

    EXPECT_THAT(fetch({"http://" + prompt.address()}), FieldsAre(200, ""));
    EXPECT_EQ(fetch({.url = "http://" + silent.address(), .timeout = 1s}).status, 0);
}
