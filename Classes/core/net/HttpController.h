#pragma once

#include <functional>
#include <string>

/// The game's one way to speak HTTP. It knows nothing of signatures or JSON.
class HttpController {
public:
    enum REQUEST_TYPE { GET, POST };
    using Callback = std::function<void(const std::string& body)>;
    using FailureCallback = std::function<void()>;

    /// `callback` runs in a later frame, and only for an answer with status 200; `onFailure` runs
    /// instead when the transfer fails or ends with another status. A node passes both through
    /// `guarded`. A POST sends `body` up to its first NUL; a GET sends none.
    static void httpRequest(const std::string& url, REQUEST_TYPE type, const std::string& body,
                            Callback callback, FailureCallback onFailure = {});
};
