// Slow work (decoding, unpacking) that runs beside the main thread and reports back on it.
#pragma once

#include <functional>
#include <memory>

namespace Background {

// `work` must touch nothing that the main thread uses. `onDone` runs on the main thread, even after `work` threw.
void Run(std::function<void()> work, std::function<void()> onDone);

template <class T>
void Compute(std::function<T()> work, std::function<void(T)> onDone)
{
    const auto result = std::make_shared<T>();
    Run([result, work] { *result = work(); }, [result, onDone] { onDone(std::move(*result)); });
}

bool IsBusy();
// Waits for the work under way and delivers its reports.
void Finish();

} // namespace Background
