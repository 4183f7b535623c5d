#include "ui/LayoutLoader.h"

#include "base/Fault.h"
#include "base/Service.h"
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
    }

    const layout::Theme& theme()
    {
        if (!theme_)
            theme_ = themeFile_.empty() ? layout::Theme() : layout::Theme(themeFile_);
        return *theme_;
    }

    Node& build(const std::string& path)
    {
        auto file = files_.find(path);
        if (file == files_.end())
            file = files_.emplace(path, File{layout::readResolved(path, theme())}).first;
        Node& root = layout::buildNodes(file->second.root, theme());
        file->second.newestUser = root.weak_from_this();
        return root;
    }

    void releaseUnused()
    {
        std::erase_if(files_, [](const auto& file) { return file.second.newestUser.expired(); });
    }

private:
    struct File {
        layout::Element root;
        std::weak_ptr<Node> newestUser;
    };

    std::string themeFile_;
    std::optional<layout::Theme> theme_;
    std::map<std::string, File> files_;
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

void setThemeFile(std::string path)
{
    Library::instance().setThemeFile(std::move(path));
}

Color themeColor(std::string_view name)
{
    try {
        return Library::instance().theme().color(name, "themeColor");
    } catch (const layout::Fault& fault) {
        reportFault(fault.what());
        return colors::white;
    }
}

} // namespace engine
