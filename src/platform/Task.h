// A piece of timed work (a routine, a sequence, a delayed action) and the handle through which it is stopped.
#pragma once

#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <vector>

// Kept alive by the Scope that owns it. Stopping is final, and safe from inside the job itself.
class Job : public std::enable_shared_from_this<Job>
{
public:
    Job() = default;
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job();

    bool IsRunning() const { return _running; }
    void Stop();
    // Replaces the wake-up booked before.
    void WakeAt(Clock::Time due);
    void WakeAtEndOfFrame();
    // Wakes `other` when this job has ended, for whatever reason.
    void WakeWhenOver(Job& other);

protected:
    virtual void Wake() = 0;
    // Lets go of what the job holds. Called once it has stopped and is no longer on the call stack.
    virtual void Release() { }
    void Run();

private:
    Clock::Alarm _alarm{};
    std::vector<std::weak_ptr<Job>> _followers;
    bool _running = true;
    bool _executing = false;
};

// Refers to a job without keeping it alive. An empty handle is simply not running. A routine can await it.
class Task
{
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job)
        : _job(std::move(job))
    {
    }

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(auto routine) const { _job.lock()->WakeWhenOver(routine.promise().Owner()); }
    void await_resume() const { }

protected:
    std::weak_ptr<Job> _job;
};
