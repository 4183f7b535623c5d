/*
 * Finds the packed picture that holds a given packaged file. The path is split into folder and
 * file name; the folder's list is read at the first request for that folder and its outcome kept,
 * present or absent, so later requests there search only memory.
 */
#include "scene/PictureAtlas.h"

#include "base/Fault.h"
#include "base/Service.h"
#include "storage/Files.h"

#include <filesystem>
#include <map>
#include <sstream>

namespace engine {
namespace {

constexpr const char* ATLAS_NAME = "pictures.atlas";

struct Atlas {
    std::string picturePath;
    std::map<std::string, Rect, std::less<>> areas;
};

/// What each folder's atlas holds; a folder without one holds none.
using Atlases = std::map<std::string, std::optional<Atlas>, std::less<>>;

Atlases& atlases()
{
    static Atlases* instance = nullptr;
    return *lazyService(instance);
}

std::optional<Atlas> readAtlas(const std::filesystem::path& folder)
{
    const std::string path = (folder / ATLAS_NAME).string();
    if (!packagedFileExists(path))
        return std::nullopt;
    std::istringstream lines(readPackagedFile(path).value_or(""));
    std::string name;
    lines >> name;
    Atlas atlas{(folder / name).string(), {}};
    // Reading ends at the first entry that is not a name and four numbers. A name listed twice
    // keeps its later place.
    for (Rect area; lines >> name >> area.x >> area.y >> area.width >> area.height;)
        atlas.areas[name] = area;
    return atlas;
}

} // namespace

std::optional<AtlasRegion> findInAtlas(const std::string& path)
{
    const std::filesystem::path file(path);
    const std::string folder = file.parent_path().string();
    auto found = atlases().find(folder);
    if (found == atlases().end())
        found = atlases().emplace(folder, readAtlas(file.parent_path())).first;
    const std::optional<Atlas>& atlas = found->second;
    if (!atlas)
        return std::nullopt;
    const auto area = atlas->areas.find(file.filename().string());
    if (area == atlas->areas.end())
        return std::nullopt;
    // Loaded only once the name is known to be listed. Without a texture the answer is the same as
    // for an unlisted file, and `Picture::load` then tries the file itself.
    TextureRef texture = Texture::load(atlas->picturePath);
    if (!texture)
        return std::nullopt;
    return AtlasRegion{std::move(texture), area->second};
}

} // namespace engine
