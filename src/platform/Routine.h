// Step-wise routines, and the things they wait for. A routine does nothing until a Scope starts it or another routine
// awaits it. It takes its arguments by value, and names a waiter before awaiting it (g++ 12 frees a braced temporary
// inside a co_await expression twice).
#pragma once

#include "platform/Task.h"

#include <coroutine>
#include <exception>

class RoutineJob;

class [[nodiscard]] Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { error = std::current_exception(); }
        Job& Owner() const;

        RoutineJob* job = nullptr;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a step of the caller: it stops with the caller, and its errors reach the caller.
    bool await_ready() const { return false; }
    void await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class RoutineJob;
    explicit Routine(Handle handle);

    Handle _handle;
};

// Runs a routine and the routines it awaits. When stopped from inside, it goes on to its next wait and ends there.
class RoutineJob : public Job
{
public:
    explicit RoutineJob(Routine routine);
    void Begin() { Run(); }

private:
    friend class Routine;
    void Wake() override;
    void Release() override;

    std::unique_ptr<Routine> _root;
    std::vector<Routine::Handle> _callStack;
};

// co_await Seconds(0.5);
struct Seconds : std::suspend_always
{
    explicit Seconds(double seconds);
    void await_suspend(Routine::Handle routine) const;

    Clock::Time duration;
};

struct NextFrame : std::suspend_always
{
    void await_suspend(Routine::Handle routine) const;
};

struct EndOfFrame : std::suspend_always
{
    void await_suspend(Routine::Handle routine) const;
};

// Base of the wait objects. The work it stands for starts in its constructor and may outlive it.
class Waitable
{
public:
    Waitable() = default;
    Waitable(const Waitable&) = delete;
    Waitable& operator=(const Waitable&) = delete;

    bool IsDone = false;

    struct Awaiter
    {
        bool await_ready() const { return waitable->IsDone; }
        void await_suspend(Routine::Handle routine) const;
        void await_resume() const { }

        Waitable* waitable;
    };
    Awaiter operator co_await() { return {this}; }

protected:
    void MarkDone();

    // Wraps a callback so that it does nothing once this object is gone.
    auto WhileWaiting(auto callback)
    {
        return [alive = std::weak_ptr(_alive), callback](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>();
    std::weak_ptr<Job> _waiting;
};

// Turns a callback into a wait:  Completion<bool> saved;  Save(saved.Callback());  co_await saved;  saved.Result
template <class T>
class Completion : public Waitable
{
public:
    T Result{};

    std::function<void(T)> Callback()
    {
        return WhileWaiting([this](T result) {
            Result = std::move(result);
            MarkDone();
        });
    }
};
