#pragma once

#include "render/Texture.h"
#include "ui/ScrollView.h"

#include <map>

namespace engine {

class WebPage;

/// A scrolling page of HTML and CSS on a transparent ground, anchored at its centre. A CSS pixel is a
/// point. It runs no script and follows no link. A packaged page reads only packaged files, and a
/// remote page only http and https addresses.
class WebView : public ScrollView {
public:
    explicit WebView(Size size);
    ~WebView() override;

    /// Of the blocks of class "translation", pages loaded from now on show those with this `lang`.
    void setLanguage(std::string code) { language_ = std::move(code); }
    void loadFile(const std::string& path);
    /// The view stays empty until the page has arrived, and for good if it does not.
    void loadUrl(const std::string& url);

    /// The packaged path or the address last asked for.
    const std::string& address() const { return address_; }
    /// The words of the page that is shown.
    std::string pageText() const;

protected:
    void drawInnerArea(DrawList& list, const DrawState& state, const DrawState& forChildren) override;

private:
    void load(const std::string& address, bool isRemote);
    std::string contentOf(const std::string& address);
    void fetch(const std::string& url);
    void layOut();

    std::string language_ = "en";
    std::string address_;
    bool isRemote_ = false;
    /// What the remote page has asked for, empty until it arrives.
    std::shared_ptr<std::map<std::string, std::string>> downloads_;
    std::unique_ptr<WebPage> page_;

    /// The bands of the page that are in view, by their number from the top.
    std::map<int, TextureRef> bands_;
    float bandScale_ = 0;
};

} // namespace engine
