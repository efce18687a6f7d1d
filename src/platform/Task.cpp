/*
 * Runs a job each time its alarm or the end of a frame wakes it, until it stops. A job has one
 * alarm at most, and stopping it books a wake-up for its followers.
 */
#include "platform/Task.h"

#include "platform/Log.h"

Job::~Job()
{
    Clock::Cancel(_alarm);
}

void Job::Stop()
{
    if (!std::exchange(_running, false))
        return;
    Clock::Cancel(_alarm);
    for (const auto& follower : std::exchange(_followers, {})) {
        if (const auto job = follower.lock())
            job->WakeAt(Clock::Now());
    }
    // Inside Wake the release must wait, because Wake still uses what it would clear; Run does it
    // afterwards.
    if (!_executing)
        Release();
}

void Job::WakeAt(Clock::Time due)
{
    Clock::Cancel(_alarm);
    if (_running)
        _alarm = Clock::At(due, [this] { Run(); });
}

void Job::WakeAtEndOfFrame()
{
    Clock::AtEndOfFrame([weak = weak_from_this()] {
        if (const auto job = weak.lock())
            job->Run();
    });
}

void Job::WakeWhenOver(Job& other)
{
    _followers.push_back(other.weak_from_this());
}

void Job::Run()
{
    if (!_running)
        return;
    // Wake may make the owner drop its last reference, and the members are still needed below.
    const auto keepAlive = shared_from_this();
    _executing = true;
    if (!Guarded([this] { Wake(); }))
        Stop();
    _executing = false;
    if (!_running)
        Release();
}

bool Task::IsRunning() const
{
    const auto job = _job.lock();
    return job && job->IsRunning();
}

void Task::Stop() const
{
    if (const auto job = _job.lock())
        job->Stop();
}
