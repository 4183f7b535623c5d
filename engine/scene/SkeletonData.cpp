/*
 * Turns a skeleton's atlas and JSON file into one SkeletonData. The atlas is read first, because
 * the region names in the animations are turned into its rectangles as the tracks are read. Bones
 * and slots likewise become indices, which leaves only the animations to be found by name. The
 * readers throw std::runtime_error at the first thing they cannot accept; load() reports it and
 * returns nothing, so that no half-read skeleton gets out.
 */
#include "scene/SkeletonData.h"

#include "base/Fault.h"
#include "storage/Files.h"
#include "storage/Json.h"

#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using Regions = std::map<std::string, Rect>;

std::string readOrThrow(const std::string& path)
{
    auto content = readPackagedFile(path);
    if (!content)
        throw std::runtime_error(path + " is missing");
    // Without the move the string would be copied, as *content is not itself a local variable.
    return std::move(*content);
}

Regions readAtlas(const std::string& path, TextureRef& texture)
{
    std::istringstream lines(readOrThrow(path));
    std::string name;
    lines >> name;
    // The picture is looked for beside the atlas: "a/b.atlas" that begins with "c.png" loads
    // "a/c.png".
    texture = Texture::load(std::filesystem::path(path).replace_filename(name));
    if (!texture)
        throw std::runtime_error("its atlas has no picture");

    Regions regions;
    for (Rect area; lines >> name >> area.x >> area.y >> area.width >> area.height;)
        regions[name] = area;
    return regions;
}

/// The place of the bone of that name among the first `count`.
std::size_t findBone(const Value::Array& bones, const Value& name, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (bones[i]["name"] == name)
            return i;
    }
    throw std::runtime_error("no bone \"" + name.asString() + "\"");
}

float numberOf(const Value& value)
{
    return static_cast<float>(value.asDouble());
}

template <class Convert>
auto readTrack(const Value& keys, Convert convert)
{
    SkeletonData::Track<decltype(convert(keys))> track;
    for (const Value& key : keys.asArray()) {
        const Value::Array& pair = key.asArray();
        // Times must rise strictly, so 0, 0.2, 0.2 is refused and neighbouring keys are a positive
        // time apart. The size is tested first, since pair[0] needs an element.
        if (pair.size() != 2 || (!track.empty() && numberOf(pair[0]) <= track.back().first))
            throw std::runtime_error("keys must be [seconds, value], in order of time");
        track.emplace_back(numberOf(pair[0]), convert(pair[1]));
    }
    return track;
}

SkeletonData::Animation readAnimation(const Value& source, const Value& skeleton, const Regions& regions)
{
    const auto regionOf = [&regions](const Value& name) {
        const auto found = regions.find(name.asString());
        if (found == regions.end())
            throw std::runtime_error("no region \"" + name.asString() + "\"");
        // This is a copy, as the deduced return type is no reference; the animation outlives
        // `regions`.
        return found->second;
    };

    SkeletonData::Animation animation{numberOf(source["duration"])};
    // Goes by the skeleton's bones, not the animation's own, so that entry i belongs to bone i.
    // The slots below do the same.
    for (const Value& bone : skeleton["bones"].asArray()) {
        const Value& tracks = source["bones"][bone["name"].asString()];
        const auto track = [&tracks](const char* name) { return readTrack(tracks[name], numberOf); };
        animation.bones.push_back(
            {track("x"), track("y"), track("rotation"), track("scaleX"), track("scaleY")});
    }
    for (const Value& slot : skeleton["slots"].asArray()) {
        const Value& tracks = source["slots"][slot["name"].asString()];
        animation.slots.push_back(
            {readTrack(tracks["region"], regionOf), readTrack(tracks["opacity"], numberOf)});
    }
    return animation;
}

SkeletonData read(const std::string& jsonPath, const std::string& atlasPath)
{
    SkeletonData data;
    const Regions regions = readAtlas(atlasPath, data.texture);
    const Value skeleton = parseJson(readOrThrow(jsonPath)).value_or(Value());
    if (!skeleton["animations"].isDictionary())
        throw std::runtime_error("not a skeleton");

    const Value::Array& bones = skeleton["bones"].asArray();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Value& parent = bones[i]["parent"];
        // Only the i bones before this one are searched, so a parent that is listed later, or the
        // bone itself, throws. That also rules out cycles.
        data.parentOfBone.push_back(parent.isNull() ? std::nullopt
                                                    : std::optional(findBone(bones, parent, i)));
    }
    for (const Value& slot : skeleton["slots"].asArray())
        data.boneOfSlot.push_back(findBone(bones, slot["bone"], bones.size()));
    for (const auto& [name, source] : skeleton["animations"].asDictionary())
        data.animations[name] = readAnimation(source, skeleton, regions);
    return data;
}

} // namespace

std::optional<SkeletonData> SkeletonData::load(const std::string& jsonPath, const std::string& atlasPath)
{
    // Only std::runtime_error and what derives from it is caught, so a new reader must throw that
    // kind to have its fault reported.
    try {
        return read(jsonPath, atlasPath);
    } catch (const std::runtime_error& error) {
        reportFault(jsonPath + ": " + error.what());
        return std::nullopt;
    }
}

} // namespace engine
