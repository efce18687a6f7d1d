/*
 * Starts timed jobs and holds them so that closing the scope ends them. Play and DelayAction build
 * on Sequence, and EachFrame on StartRoutine; both of these give an empty handle while the scope
 * is closed.
 */
#include "platform/Scope.h"

namespace {

Routine RepeatEachFrame(std::function<void()> action)
{
    for (;;) {
        co_await NextFrame();
        action();
    }
}

} // namespace

Scope::~Scope()
{
    SetOpen(false);
}

Task Scope::StartRoutine(Routine routine)
{
    if (!_open)
        return {};
    const auto job = std::make_shared<RoutineJob>(std::move(routine));
    // Adopted before it begins, so a routine that closes the scope before its first wait is
    // stopped too.
    Adopt(job);
    job->Begin();
    return Task(job);
}

Timeline Scope::Sequence()
{
    if (!_open)
        return Timeline();
    const auto job = std::make_shared<TimelineJob>();
    Adopt(job);
    job->WakeAt(Clock::Now());
    return Timeline(job);
}

Timeline Scope::Play(Tween tween)
{
    return Sequence().Then(std::move(tween));
}

Task Scope::DelayAction(double seconds, std::function<void()> action)
{
    return Sequence().Wait(seconds).OnComplete(std::move(action));
}

Task Scope::EachFrame(std::function<void()> action)
{
    return StartRoutine(RepeatEachFrame(std::move(action)));
}

void Scope::StopAll()
{
    // The old token dies here, which disarms the callbacks that Owned made earlier.
    _token = std::make_shared<bool>();
    for (const auto& job : std::exchange(_jobs, {}))
        job->Stop();
}

void Scope::SetOpen(bool open)
{
    if (std::exchange(_open, open) && !open)
        StopAll();
}

void Scope::Adopt(std::shared_ptr<Job> job)
{
    // Finished jobs stay in the list until the next one starts.
    std::erase_if(_jobs, [](const auto& earlier) { return !earlier->IsRunning(); });
    _jobs.push_back(std::move(job));
}
