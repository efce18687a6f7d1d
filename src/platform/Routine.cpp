/*
 * Runs coroutines as steps of a job. RoutineJob stacks the routines that await one another;
 * awaiting a routine only pushes it, and Wake resumes whatever is on top until the top one waits
 * for something else. A timed wait asks the job for a later wake, while a Waitable remembers the
 * job and wakes it from MarkDone.
 */
#include "platform/Routine.h"

Job& Routine::promise_type::Owner() const
{
    return *job;
}

Routine::Routine(Handle handle)
    : _handle(handle)
{
}

Routine::Routine(Routine&& other) noexcept
    : _handle(std::exchange(other._handle, {}))
{
}

Routine::~Routine()
{
    if (_handle)
        _handle.destroy();
}

void Routine::await_suspend(Handle caller) const
{
    RoutineJob* job = caller.promise().job;
    _handle.promise().job = job;
    job->_callStack.push_back(_handle);
}

void Routine::await_resume() const
{
    if (_handle.promise().error)
        std::rethrow_exception(_handle.promise().error);
}

RoutineJob::RoutineJob(Routine routine)
    : _root(std::make_unique<Routine>(std::move(routine)))
    , _callStack{_root->_handle}
{
    _root->_handle.promise().job = this;
}

void RoutineJob::Wake()
{
    while (IsRunning()) {
        const Routine::Handle current = _callStack.back();
        current.resume();
        // A finished routine is popped and the loop resumes its caller, whose await_resume
        // rethrows the routine's error.
        if (current.done()) {
            _callStack.pop_back();
            if (_callStack.empty()) {
                Stop();
                _root->await_resume();
            }
        } else if (_callStack.back() == current) {
            return;
        }
    }
}

void RoutineJob::Release()
{
    // The stack only borrows its handles: destroying the root's frame destroys the routines that
    // it holds.
    _callStack.clear();
    _root.reset();
}

Seconds::Seconds(double seconds)
    : duration(Clock::FromSeconds(seconds))
{
}

void Seconds::await_suspend(Routine::Handle routine) const
{
    routine.promise().Owner().WakeAt(Clock::Now() + duration);
}

void NextFrame::await_suspend(Routine::Handle routine) const
{
    routine.promise().Owner().WakeAt(Clock::NextFrameTime());
}

void EndOfFrame::await_suspend(Routine::Handle routine) const
{
    routine.promise().Owner().WakeAtEndOfFrame();
}

void Waitable::Awaiter::await_suspend(Routine::Handle routine) const
{
    waitable->_waiting = routine.promise().Owner().weak_from_this();
}

void Waitable::MarkDone()
{
    // Set before the wake, so that a later co_await does not suspend.
    IsDone = true;
    if (const auto job = std::exchange(_waiting, {}).lock())
        job->WakeAt(Clock::Now());
}
