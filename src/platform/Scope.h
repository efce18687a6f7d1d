// The owner of timed work. When a scope closes, everything started in it ends, and nothing starts until it opens
// again. Every scene object is a scope that is open while the object is active.
#pragma once

#include "platform/Routine.h"
#include "platform/Tween.h"

class Scope
{
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

    // Runs the routine up to its first wait before returning.
    Task StartRoutine(Routine routine);
    Timeline Sequence();
    Timeline Play(Tween tween);
    Task DelayAction(double seconds, std::function<void()> action);
    Task EachFrame(std::function<void()> action);
    void StopAll();

    // Wraps a callback so that it does nothing once this scope has been stopped, even if it has opened again since.
    auto Owned(auto callback)
    {
        return [token = _open ? std::weak_ptr(_token) : std::weak_ptr<bool>(), callback](auto&&... arguments) {
            if (!token.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    bool IsOpen() const { return _open; }
    void SetOpen(bool open);

private:
    void Adopt(std::shared_ptr<Job> job);

    std::vector<std::shared_ptr<Job>> _jobs;
    std::shared_ptr<bool> _token = std::make_shared<bool>();
    bool _open = true;
};
