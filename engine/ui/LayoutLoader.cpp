/*
 * Turns layout files into nodes through one shared `Library`, which caches the theme and the
 * parsed files. `loadLayout` finds or parses a file, builds new nodes from it, then keeps those of
 * the theme's pictures that are loaded by now. Files are resolved against the theme, so naming
 * another theme file empties the caches. A `layout::Fault` raised on the way is caught in the
 * outer functions, which report it and return a fallback.
 */
#include "ui/LayoutLoader.h"

#include "base/Fault.h"
#include "base/Service.h"
#include "render/Texture.h"
#include "ui/layout/NodeKinds.h"
#include "ui/layout/Resolve.h"

namespace engine {
namespace {

/// The theme and the layout files, each parsed when first needed.
class Library {
public:
    static Library& instance()
    {
        static Library* library = nullptr;
        return *lazyService(library);
    }

    void setThemeFile(std::string path)
    {
        themeFile_ = std::move(path);
        theme_.reset();
        files_.clear();
        keptPictures_.clear();
    }

    const layout::Theme& theme()
    {
        if (!theme_) {
            // If parsing throws, `theme_` stays empty and the next call tries again.
            theme_ = themeFile_.empty() ? layout::Theme() : layout::Theme(themeFile_);
            themePictures_ = theme_->pictures();
        }
        return *theme_;
    }

    Node& build(const std::string& path)
    {
        auto file = files_.find(path);
        // The file is read before `emplace` runs, so one that fails leaves no entry behind and is
        // read anew next time.
        if (file == files_.end())
            file = files_.emplace(path, File{layout::readResolved(path, theme())}).first;
        Node& root = layout::buildNodes(file->second.root, theme());
        // Held weakly, so that the cache does not keep the nodes alive.
        file->second.newestUser = root.weak_from_this();
        // Has to follow the build, as it finds only pictures that are already loaded.
        keepThemePictures();
        return root;
    }

    int keptPictures() const { return static_cast<int>(keptPictures_.size()); }

    void releaseUnused()
    {
        std::erase_if(files_, [](const auto& file) { return file.second.newestUser.expired(); });
    }

private:
    /// Keeps the pictures of the theme's styles from their first use on: nearly every scene and panel
    /// has some of them, and each would decode them anew.
    void keepThemePictures()
    {
        // Skips the walk over the loaded textures once as many are kept as the theme names, or if
        // it names none.
        if (keptPictures_.size() == themePictures_.size())
            return;
        for (const auto& [picture, holders] : Texture::holdersNow()) {
            // The lock gives null for a picture that has gone, and otherwise holds it while its
            // path is read.
            const TextureRef texture = picture.lock();
            if (texture && themePictures_.contains(texture->path()))
                keptPictures_.insert(texture);
        }
    }

    struct File {
        layout::Element root;
        std::weak_ptr<Node> newestUser;
    };

    std::string themeFile_;
    std::optional<layout::Theme> theme_;
    std::map<std::string, File> files_;
    std::set<std::string, std::less<>> themePictures_;
    std::set<TextureRef> keptPictures_;
};

} // namespace

Node* loadLayout(const std::string& path)
{
    try {
        return &Library::instance().build(path);
    } catch (const layout::Fault& fault) {
        reportFault(fault.what());
        return nullptr;
    }
}

void releaseUnusedLayouts()
{
    Library::instance().releaseUnused();
}

int keptThemePictures()
{
    return Library::instance().keptPictures();
}

void setThemeFile(std::string path)
{
    Library::instance().setThemeFile(std::move(path));
}

Color themeColor(std::string_view name)
{
    try {
        // The first use parses the theme, so a fault in its file also ends in white here.
        return Library::instance().theme().color(name, "themeColor");
    } catch (const layout::Fault& fault) {
        reportFault(fault.what());
        return colors::white;
    }
}

} // namespace engine
