/*
 * Plays keyframed animations on a tree of bones and draws a picture for each slot. A timer
 * advances the current playback, which hands over to the queue when it ends; drawing samples the
 * tracks at the playback's time. The playback before it is kept too, so that a pose can blend from
 * one to the other.
 */
#include "scene/Skeleton.h"

#include "base/Fault.h"
#include "render/DrawList.h"

#include <utility>

namespace engine {
namespace {

// The search is binary, so keys must be in order of time. A key exactly at `seconds` counts as
// reached.
template <class T>
auto firstKeyAfter(const SkeletonData::Track<T>& track, float seconds)
{
    return std::partition_point(track.begin(), track.end(),
                                [seconds](const auto& key) { return key.first <= seconds; });
}

// Holds the first value before the first key and the last after the last key. Between keys at 1 s
// and 3 s with values 10 and 20, 1.5 s gives 12.5.
float sample(const SkeletonData::Track<float>& track, float seconds, float atRest)
{
    const auto next = firstKeyAfter(track, seconds);
    if (next == track.begin())
        return track.empty() ? atRest : next->second;
    const auto& [since, from] = *std::prev(next);
    return next == track.end() ? from
                               : std::lerp(from, next->second, (seconds - since) / (next->first - since));
}

} // namespace

Skeleton* Skeleton::create(const std::string& jsonPath, const std::string& atlasPath)
{
    return build<Skeleton>(&Skeleton::init, jsonPath, atlasPath);
}

bool Skeleton::init(const std::string& jsonPath, const std::string& atlasPath)
{
    auto data = SkeletonData::load(jsonPath, atlasPath);
    if (data)
        data_ = std::move(*data);
    return data.has_value();
}

void Skeleton::onEnter()
{
    // Timers end when the node leaves the stage, so each entry starts a new one.
    everyFrame([this](float seconds) { advance(seconds * timeScale_); });
}

void Skeleton::setAnimation(const std::string& name)
{
    queue_.clear();
    start(name, 0);
}

void Skeleton::addAnimation(const std::string& name)
{
    if (current_.isComplete && queue_.empty())
        start(name, 0);
    else
        queue_.push_back(name);
}

void Skeleton::start(const std::string& name, float seconds)
{
    const auto found = data_.animations.find(name);
    if (found == data_.animations.end())
        return reportFault("the skeleton has no animation \"" + name + "\"");
    // The replaced playback keeps the time it had reached, and `advance` no longer moves it:
    // blending starts from that still pose. An unknown name returns earlier and changes neither
    // playback.
    previous_ = std::exchange(current_, {name, &found->second, seconds, false});
}

void Skeleton::advance(float seconds)
{
    if (current_.isComplete)
        return;
    current_.seconds += seconds;
    // One long step can finish several animations. The stage is checked again each round because
    // the callback may have removed the node.
    while (isOnStage() && !current_.isComplete && current_.seconds >= current_.animation->duration) {
        current_.isComplete = true;
        // A copy, because `start` and the callback can both replace `current_`.
        const Playback ended = current_;
        if (!queue_.empty()) {
            // Time beyond the end carries over: 1.2 s into a 1 s animation starts the next at 0.2
            // s. The name is passed by reference, so it is popped only afterwards.
            start(queue_.front(), ended.seconds - ended.animation->duration);
            queue_.pop_front();
        }
        if (onComplete_)
            onComplete_(ended.name);
    }
}

Affine Skeleton::poseOf(std::size_t bone) const
{
    using Tracks = SkeletonData::BoneTracks;
    const auto mix = mixes_.find({previous_.name, current_.name});
    const bool isMixing = mix != mixes_.end() && previous_.animation && current_.seconds < mix->second;
    const auto value = [&](SkeletonData::Track<float> Tracks::*track, float atRest) {
        const float own = sample(current_.animation->bones[bone].*track, current_.seconds, atRest);
        if (!isMixing)
            return own;
        const float left = sample(previous_.animation->bones[bone].*track, previous_.seconds, atRest);
        // With a mix of 0.2 s, 0.05 s into the new animation lies a quarter of the way from the
        // old value to the new.
        return std::lerp(left, own, current_.seconds / mix->second);
    };

    const Affine local = Affine::translation({value(&Tracks::x, 0), value(&Tracks::y, 0)}) *
                         Affine::rotation(value(&Tracks::rotation, 0)) *
                         Affine::scaling({value(&Tracks::scaleX, 1), value(&Tracks::scaleY, 1)});
    // Each bone's pose is relative to its parent, so this climbs to a bone without one.
    const auto parent = data_.parentOfBone[bone];
    return parent ? poseOf(*parent) * local : local;
}

void Skeleton::draw(DrawList& list, const DrawState& state)
{
    if (!current_.animation)
        return;
    for (std::size_t slot = 0; slot < data_.boneOfSlot.size(); ++slot) {
        const SkeletonData::SlotTracks& tracks = current_.animation->slots[slot];
        const auto next = firstKeyAfter(tracks.region, current_.seconds);
        // No region key has been reached yet, so the slot shows nothing. Later, a region holds
        // until the next key without blending.
        if (next == tracks.region.begin())
            continue;
        const Rect region = std::prev(next)->second;
        const float opacity = std::clamp(sample(tracks.opacity, current_.seconds, 1), 0.0F, 1.0F);
        const DrawState posed{state.toWorld * poseOf(data_.boneOfSlot[slot]), state.opacity * opacity};
        list.addPicture(data_.texture, posed.toWorld,
                        {-region.width / 2, -region.height / 2, region.width, region.height}, region,
                        {tint(posed)});
    }
}

} // namespace engine
