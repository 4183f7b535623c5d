/*
 * Registers an HTTP handler that answers GET on one path with a page compiled into the program,
 * and logs and refuses the rest.
 */
#include "web/WebHost.h"

namespace standin {

namespace {

constexpr char TERMS_PATH[] = "/term/EN/TermOfService.html";
constexpr char TERMS_PAGE[] =
#include "TermOfService.inc"
    ;

} // namespace

void serveWebPages(Backend& backend)
{
    // The handler holds a reference, so the backend must outlive it.
    backend.transport.serveHttp(WEB_PORT, [&backend](const HttpRequest& request) -> HttpResponse {
        if (request.method == "GET" && request.path == TERMS_PATH)
            return {.contentType = "text/html; charset=utf-8", .body = TERMS_PAGE};

        backend.log.refused("web", request.path, "there is no such page");
        return HttpResponse::notFound();
    });
}

} // namespace standin
