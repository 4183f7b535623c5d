#include "actions/Task.h"

#include "base/Service.h"
#include "scene/Node.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {

struct Task::State {
    /// Good until the task stops: a node stops its tasks before it dies.
    Node& owner;
    Action action;
    bool isStopped = false;
};

namespace {

using Schedule = std::vector<std::shared_ptr<Task::State>>;

Schedule& schedule()
{
    static Schedule* instance = nullptr;
    return *lazyService(instance);
}

} // namespace

Task Task::start(Node& owner, Action action)
{
    Task task;
    task.state_ = schedule().emplace_back(std::make_shared<State>(State{owner, std::move(action)}));
    return task;
}

void Task::advanceAll(float seconds)
{
    Schedule& tasks = schedule();
    for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
        State& task = *tasks[i];
        if (task.isStopped || !task.owner.isOnStage())
            continue;
        if (task.action->advance({task.owner, task.isStopped}, seconds))
            task.isStopped = true;
    }

    // An action's captures may own nodes, so they are released only once the list is whole again.
    Schedule ended;
    for (auto& task : tasks) {
        if (task->isStopped)
            ended.push_back(std::move(task));
    }
    std::erase(tasks, nullptr);
}

bool Task::isRunning() const
{
    const auto state = state_.lock();
    return state && !state->isStopped;
}

void Task::stop()
{
    if (const auto state = state_.lock())
        state->isStopped = true;
}

} // namespace engine
