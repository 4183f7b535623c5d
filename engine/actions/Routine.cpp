#include "actions/Routine.h"

#include "base/Service.h"
#include "scene/Node.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

struct Routine::State {
    /// Good until the routine stops: a node stops its routines before it dies.
    Node& owner;
    Action action;
    bool isStopped = false;
};

namespace {

using Schedule = std::vector<std::shared_ptr<Routine::State>>;

Schedule& schedule()
{
    static Schedule* instance = nullptr;
    return *lazyService(instance);
}

} // namespace

Routine Routine::start(Node& owner, Action action)
{
    Routine routine;
    routine.state_ = schedule().emplace_back(std::make_shared<State>(State{owner, std::move(action)}));
    return routine;
}

void Routine::advanceAll(float seconds)
{
    Schedule& routines = schedule();
    const std::size_t count = routines.size();
    // By index, because the list grows while actions start others.
    for (std::size_t i = 0; i < count; ++i) {
        State& routine = *routines[i];
        if (routine.isStopped || !routine.owner.isOnStage())
            continue;
        if (routine.action->advance({routine.owner, routine.isStopped}, seconds))
            routine.isStopped = true;
    }

    // An action's captures may own nodes, so they are released only once the list is whole again.
    Schedule ended;
    for (auto& routine : routines) {
        if (routine->isStopped)
            ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

bool Routine::isRunning() const
{
    const auto state = state_.lock();
    return state && !state->isStopped;
}

void Routine::stop()
{
    if (const auto state = state_.lock())
        state->isStopped = true;
}

} // namespace engine
