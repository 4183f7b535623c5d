#pragma once

#include "actions/Action.h"
#include "base/Geometry.h"

#include <functional>
#include <vector>

/// The actions. Each starts from where its node is when its turn comes, and hands unused time on:
///
///     node.runAction(act::sequence(act::moveTo(0.4F, centre), act::delay(1), act::removeSelf()));
namespace engine::act {

enum class Ease { Linear, SineIn, SineOut, SineInOut };

Action moveTo(float seconds, Vec2 position, Ease ease = Ease::Linear);
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
/// Turns the shorter way round.
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
/// To an opacity from 0 to 255.
Action fadeTo(float seconds, int opacity, Ease ease = Ease::Linear);
Action delay(float seconds);
Action call(std::function<void()> function);
Action removeSelf();

/// One after another.
Action sequence(std::vector<Action> actions);
/// All at once; ends with the longest.
Action parallel(std::vector<Action> actions);
Action repeat(Action action, int times);
Action repeatForever(Action action);

namespace detail {
template <class... Actions>
std::vector<Action> listOf(Actions... actions)
{
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
} // namespace detail

template <class... Actions>
Action sequence(Action first, Actions... rest)
{
    return sequence(detail::listOf(std::move(first), std::move(rest)...));
}

template <class... Actions>
Action parallel(Action first, Actions... rest)
{
    return parallel(detail::listOf(std::move(first), std::move(rest)...));
}

} // namespace engine::act
