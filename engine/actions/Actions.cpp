/*
 * Builds the actions out of a few kinds of `ActionStep`. The motions are tweens that differ in
 * what they read from the node at the start and what they set at each progress, while sequences,
 * parallels and repeats own child actions and pass the frame's time down to them. An empty result
 * from `advance` means not finished; otherwise the time left over goes to whatever runs next. A
 * step that finishes also resets itself, which lets a repeat run the same object again.
 */
#include "actions/Actions.h"

#include "scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::act {
namespace {

/// Six frames of 1/60 s make 0.1 s, whichever way the floats were rounded.
constexpr double ROUNDING_SLACK = 1e-6;

float eased(Ease ease, double progress)
{
    // Halfway through, this is 45 degrees: SineIn gives about 0.29, SineOut about 0.71 and
    // SineInOut 0.5.
    const double quarterTurn = progress * std::numbers::pi / 2;
    switch (ease) {
    case Ease::SineIn:
        return static_cast<float>(1 - std::cos(quarterTurn));
    case Ease::SineOut:
        return static_cast<float>(std::sin(quarterTurn));
    case Ease::SineInOut:
        return static_cast<float>((1 - std::cos(2 * quarterTurn)) / 2);
    case Ease::Linear:
        break;
    }
    return static_cast<float>(progress);
}

/// Exact at both ends, so that a node lands on its target and not beside it.
Vec2 mix(Vec2 from, Vec2 to, float t)
{
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

// Changes a node over a fixed time. `begin_` runs at the first `advance`, not at construction, so
// the start is read when the tween's turn comes; an empty `show_` marks a run that has not begun.
class Tween final : public ActionStep {
public:
    /// Shows the node at a progress from 0 to 1.
    using Show = std::function<void(float)>;
    /// Notes where the node starts from.
    using Begin = std::function<Show(Node&)>;

    Tween(float seconds, Ease ease, Begin begin)
        : duration_(seconds > 0 ? seconds : 0), ease_(ease), begin_(std::move(begin))
    {
    }

    std::optional<double> advance(const Target& target, double seconds) override
    {
        if (!show_)
            show_ = begin_(target.node);
        elapsed_ += seconds;
        // A duration of zero fails this test at once, so the division below is not reached with
        // it.
        if (elapsed_ < duration_ * (1 - ROUNDING_SLACK)) {
            show_(eased(ease_, elapsed_ / duration_));
            return std::nullopt;
        }
        // Passes exactly 1 however far the frame overshoots. Emptying `show_` makes the next run
        // read a new start from the node.
        std::exchange(show_, nullptr)(1);
        // With a duration of 0.4 s and 0.35 s already spent, a frame of 0.1 s leaves 0.05 s. The
        // maximum matters when the slack ends the tween a hair early and the difference is
        // negative.
        return std::max(0.0, std::exchange(elapsed_, 0) - duration_);
    }

private:
    double duration_;
    Ease ease_;
    Begin begin_;
    Show show_;
    double elapsed_ = 0;
};

// Does its deed at once and hands on all the time it was given.
class Instant final : public ActionStep {
public:
    explicit Instant(std::function<void(Node&)> deed) : deed_(std::move(deed)) {}

    std::optional<double> advance(const Target& target, double seconds) override
    {
        deed_(target.node);
        return seconds;
    }

private:
    std::function<void(Node&)> deed_;
};

class Sequence final : public ActionStep {
public:
    explicit Sequence(std::vector<Action> actions) : actions_(std::move(actions)) {}

    std::optional<double> advance(const Target& target, double seconds) override
    {
        for (; next_ < actions_.size(); ++next_) {
            const auto unused = actions_[next_]->advance(target, seconds);
            // `next_` stays put, so the next frame resumes with the same action. The stop is
            // checked even after an action that finished, because its callback may have removed
            // the node that the next one would use.
            if (!unused || target.isStopped)
                return std::nullopt;
            // If the first action needs only 0.03 s of a 0.1 s frame, the second gets 0.07 s in
            // the same frame.
            seconds = *unused;
        }
        next_ = 0;
        return seconds;
    }

private:
    std::vector<Action> actions_;
    std::size_t next_ = 0;
};

class Parallel final : public ActionStep {
public:
    explicit Parallel(std::vector<Action> actions) : actions_(std::move(actions)), isDone_(actions_.size()) {}

    std::optional<double> advance(const Target& target, double seconds) override
    {
        // The longest action decides what is left: if two end in this frame with 0.06 s and 0.02 s
        // unused, 0.02 s is handed on. An empty list hands on everything.
        double leastUnused = seconds;
        for (std::size_t i = 0; i < actions_.size() && !target.isStopped; ++i) {
            // Finished actions have reset themselves, so advancing one again would start it over
            // while the others still run.
            if (isDone_[i])
                continue;
            const auto unused = actions_[i]->advance(target, seconds);
            isDone_[i] = unused.has_value();
            leastUnused = std::min(leastUnused, unused.value_or(0));
        }
        if (std::find(isDone_.begin(), isDone_.end(), false) != isDone_.end())
            return std::nullopt;
        isDone_.assign(actions_.size(), false);
        return leastUnused;
    }

private:
    std::vector<Action> actions_;
    // Declared after `actions_` because the constructor takes its size from that member, once
    // filled.
    std::vector<bool> isDone_;
};

class Repeat final : public ActionStep {
public:
    /// No count means for ever.
    Repeat(Action action, std::optional<int> times) : action_(std::move(action)), times_(times) {}

    std::optional<double> advance(const Target& target, double seconds) override
    {
        // A count of zero or less skips the loop and passes the time straight on.
        while (!times_ || done_ < *times_) {
            const auto unused = action_->advance(target, seconds);
            if (!unused || target.isStopped)
                return std::nullopt;
            // A counted repeat needs no such guard, since its rounds run out: three rounds of a
            // `call` all happen in one frame. An endless one would never leave this loop.
            if (times_)
                ++done_;
            else if (*unused >= seconds)
                return std::nullopt; // a round that takes no time runs once a frame
            seconds = *unused;
        }
        done_ = 0;
        return seconds;
    }

private:
    Action action_;
    std::optional<int> times_;
    int done_ = 0;
};

Action tween(float seconds, Ease ease, Tween::Begin begin)
{
    return std::make_unique<Tween>(seconds, ease, std::move(begin));
}

Tween::Show turning(Node& node, float degrees)
{
    return [&node, from = node.rotation(), degrees](float t) {
        // Keeps the angle within one turn: from 350, a turn by 20 ends at 10. The sign is kept, so
        // turning back below zero gives negative angles.
        node.setRotation(std::fmod(from + degrees * t, 360.0F));
    };
}

} // namespace

Action moveTo(float seconds, Vec2 position, Ease ease)
{
    return tween(seconds, ease, [position](Node& node) {
        return
            [&node, from = node.position(), position](float t) { node.setPosition(mix(from, position, t)); };
    });
}

Action moveBy(float seconds, Vec2 offset, Ease ease)
{
    return tween(seconds, ease, [offset](Node& node) {
        // Sets the position outright from the remembered start, so two moves of one node at the
        // same time overwrite each other and do not add up.
        return [&node, from = node.position(), offset](float t) { node.setPosition(from + offset * t); };
    });
}

Action scaleTo(float seconds, float scale, Ease ease)
{
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease)
{
    return tween(seconds, ease, [scale](Node& node) {
        return [&node, from = node.scale(), scale](float t) { node.setScale(mix(from, scale, t)); };
    });
}

Action rotateTo(float seconds, float degrees, Ease ease)
{
    return tween(seconds, ease, [degrees](Node& node) {
        // From 350 to 10 the plain difference is -340; the remainder makes it 20, the short way.
        return turning(node, std::remainder(degrees - node.rotation(), 360.0F));
    });
}

Action rotateBy(float seconds, float degrees, Ease ease)
{
    return tween(seconds, ease, [degrees](Node& node) { return turning(node, degrees); });
}

Action fadeTo(float seconds, int opacity, Ease ease)
{
    return tween(seconds, ease, [opacity](Node& node) {
        return [&node, from = node.opacity(), opacity](float t) {
            // Rounds to the nearest step, where a bare cast would cut 254.9 down to 254.
            node.setOpacity(static_cast<int>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

Action delay(float seconds)
{
    // A tween that shows nothing, so a wait keeps time and hands on its overrun just as a motion
    // does.
    return tween(seconds, Ease::Linear, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> function)
{
    return std::make_unique<Instant>([function = std::move(function)](Node&) { function(); });
}

Action removeSelf()
{
    return std::make_unique<Instant>([](Node& node) { node.removeFromParent(); });
}

Action sequence(std::vector<Action> actions)
{
    return std::make_unique<Sequence>(std::move(actions));
}

Action parallel(std::vector<Action> actions)
{
    return std::make_unique<Parallel>(std::move(actions));
}

Action repeat(Action action, int times)
{
    return std::make_unique<Repeat>(std::move(action), times);
}

Action repeatForever(Action action)
{
    return std::make_unique<Repeat>(std::move(action), std::nullopt);
}

} // namespace engine::act
