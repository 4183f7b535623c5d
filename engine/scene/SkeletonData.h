#pragma once

#include "render/Texture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// What a skeleton's two files hold. The atlas names its picture in its first line, and then one
/// region a line as "name x y width height". The JSON file reads:
///
///     {"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
///      "slots": [{"name": "hand", "bone": "arm"}],
///      "animations": {"wave": {
///          "duration": 0.5,
///          "bones": {"arm": {"rotation": [[0, 0], [0.5, 90]]}},
///          "slots": {"hand": {"region": [[0, "open"], [0.2, "fist"]]}}}}}
///
/// A key is [seconds, value]. Bones have the tracks x, y, rotation, scaleX and scaleY, slots have
/// region and opacity (0 to 1). Numbers run straight from key to key; a region holds until the next.
struct SkeletonData {
    template <class T>
    using Track = std::vector<std::pair<float, T>>;

    struct BoneTracks {
        Track<float> x, y, rotation, scaleX, scaleY;
    };
    struct SlotTracks {
        Track<Rect> region;
        Track<float> opacity;
    };
    struct Animation {
        float duration = 0;
        /// One entry for each bone, and for each slot.
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
    };

    /// None, and a fault, if a file is missing or malformed.
    static std::optional<SkeletonData> load(const std::string& jsonPath, const std::string& atlasPath);

    TextureRef texture;
    /// Each bone's parent, which comes before it.
    std::vector<std::optional<std::size_t>> parentOfBone;
    /// Each slot's bone, back to front.
    std::vector<std::size_t> boneOfSlot;
    std::map<std::string, Animation, std::less<>> animations;
};

} // namespace engine
