#pragma once

#include "scene/Node.h"
#include "scene/SkeletonData.h"

#include <deque>

namespace engine {

/// Plays the named animations of a skeleton about its origin, each once, and holds the last pose.
class Skeleton : public Node {
public:
    /// Null if a file is missing or malformed.
    static Skeleton* create(const std::string& jsonPath, const std::string& atlasPath);

    /// Starts it now, and drops the animation under way and those queued; they do not complete.
    void setAnimation(const std::string& name);
    /// Starts it when those before it have completed.
    void addAnimation(const std::string& name);
    /// The one that is playing, or that played last.
    const std::string& animation() const { return current_.name; }

    /// For so long, `to` blends in from the pose at which `from` was left.
    void setMix(const std::string& from, const std::string& to, float seconds)
    {
        mixes_[{from, to}] = seconds;
    }
    void setTimeScale(float scale) { timeScale_ = scale; }
    /// Called whenever an animation has played to its end.
    void onComplete(std::function<void(const std::string& name)> handler)
    {
        onComplete_ = std::move(handler);
    }

protected:
    void onEnter() override;
    void draw(DrawList& list, const DrawState& state) override;

private:
    struct Playback {
        std::string name;
        const SkeletonData::Animation* animation = nullptr;
        float seconds = 0;
        bool isComplete = true;
    };

    bool init(const std::string& jsonPath, const std::string& atlasPath);
    void start(const std::string& name, float seconds);
    void advance(float seconds);
    Affine poseOf(std::size_t bone) const;

    SkeletonData data_;
    Playback current_;
    Playback previous_;
    std::deque<std::string> queue_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    float timeScale_ = 1;
    std::function<void(const std::string&)> onComplete_;
};

} // namespace engine
