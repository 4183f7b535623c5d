/*
 * Lays out a page and paints the bands of it that are in view, keeping their textures from one
 * frame to the next. The page and what it refers to are read through contentOf. For a remote page
 * that gives nothing at first and sends a request, and each successful answer lays the page out
 * again, which may ask for more.
 */
#include "ui/WebView.h"

#include "base/Fault.h"
#include "net/HttpClient.h"
#include "render/DrawList.h"
#include "storage/Files.h"
#include "web/WebAddress.h"
#include "web/WebPage.h"

#include <utility>

namespace engine {
namespace {

/// The page is painted a band at a time, as it scrolls into view.
constexpr int BAND_PIXELS = 128;
// The remote page itself is the first of these, which leaves 31 for what it refers to. Failed ones
// count too.
constexpr std::size_t MAX_DOWNLOADS = 32;
constexpr int HTTP_OK = 200;

} // namespace

WebView::WebView(Size size) : ScrollView(size)
{
    setAnchor({0.5F, 0.5F});
}

// Defined here, where WebPage is complete, as the unique_ptr needs in order to delete it.
WebView::~WebView() = default;

void WebView::loadFile(const std::string& path)
{
    load(path, false);
}

void WebView::loadUrl(const std::string& url)
{
    load(url, true);
}

void WebView::load(const std::string& address, bool isRemote)
{
    address_ = address;
    isRemote_ = isRemote;
    // A new map even for a packaged page: the old one expires, and answers still on their way to
    // the last page are then ignored.
    downloads_ = std::make_shared<std::map<std::string, std::string>>();
    layOut();
    scrollToTop();
}

std::string WebView::pageText() const
{
    return page_ ? page_->text() : std::string();
}

std::string WebView::contentOf(const std::string& address)
{
    if (!isRemote_) {
        auto content = readPackagedFile(address);
        if (!content)
            reportFault(address + " is missing");
        return content.value_or("");
    }
    // An empty entry is still on its way or has failed, and is not asked for again.
    if (const auto known = downloads_->find(address); known != downloads_->end())
        return known->second;
    if (isWebAddress(address) && downloads_->size() < MAX_DOWNLOADS)
        fetch(address);
    return {};
}

void WebView::fetch(const std::string& url)
{
    downloads_->emplace(url, "");
    const auto onResponse = [this, url, asker = std::weak_ptr(downloads_)](const HttpResponse& response) {
        // The map is tested before anything of the view is used, since it goes when another page
        // is loaded or the view is destroyed.
        if (asker.expired() || response.status != HTTP_OK)
            return;
        (*downloads_)[url] = response.body;
        layOut();
    };
    httpClient().send({.url = url}, guarded(onResponse));
}

void WebView::layOut()
{
    const auto read = [this](const std::string& reference) {
        // In the packaged page "pages/help.html", the reference "../img/a.png" becomes
        // "img/a.png".
        return contentOf(
            isRemote_
                ? resolveWebAddress(address_, reference)
                : std::filesystem::path(address_).replace_filename(reference).lexically_normal().string());
    };
    page_ = std::make_unique<WebPage>(contentOf(address_), size(), language_, read);
    // These textures show the page as it was laid out before.
    bands_.clear();
    setInnerSize({size().width, page_->height()});
}

void WebView::drawInnerArea(DrawList& list, const DrawState&, const DrawState& forChildren)
{
    if (!page_)
        return;
    const float scale = list.pixelsPerPoint();
    // Bands that are not taken over below are let go with this map.
    const auto seenBefore = std::exchange(bands_, {});
    const bool isSameScale = std::exchange(bandScale_, scale) == scale;

    const float bandHeight = BAND_PIXELS / scale;
    const float scrolled = innerSize().height - areaInView().top();
    // At 2 pixels a point a band is 64 points high, so a view of 300 scrolled by 100 needs bands 1
    // to 6.
    const int first = std::max(0, static_cast<int>(scrolled / bandHeight));
    const int last = static_cast<int>((scrolled + size().height) / bandHeight);
    for (int band = first; band <= last; ++band) {
        const float top = static_cast<float>(band) * bandHeight;
        const auto known = seenBefore.find(band);
        const TextureRef& texture = bands_[band] =
            isSameScale && known != seenBefore.end()
                ? known->second
                : std::make_shared<Texture>(page_->paint(top, BAND_PIXELS, scale));
        const Rect target{0, innerSize().height - top - bandHeight, texture->size().width / scale,
                          bandHeight};
        list.addText(texture, forChildren.toWorld, target, tint(forChildren));
    }
}

} // namespace engine
