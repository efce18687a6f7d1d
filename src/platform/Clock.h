// The one clock behind waits, tweens, frame hooks and QML animations. Everything that wants time books an alarm,
// and a frame runs only when one is due, so an app in which nothing moves sleeps. Tests step it by hand.
#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>
#include <utility>

namespace Clock {

using Time = std::chrono::microseconds;
using Alarm = std::pair<Time, quint64>;

Time FromSeconds(double seconds);
double ToSeconds(Time time);

Time Now();
// The moment of the next frame at the target frame rate.
Time NextFrameTime();
void SetTargetFrameRate(int framesPerSecond);

// Never calls `action` before returning, even when it is due already.
Alarm At(Time due, std::function<void()> action);
void Cancel(Alarm alarm);
// Runs after this frame's alarms; outside a frame, it asks for one.
void AtEndOfFrame(std::function<void()> action);

// Takes over QML animations. A stepped clock moves only through Advance.
void Start(bool stepped);
// Moves a stepped clock on, running every frame on the way at its exact time.
void Advance(Time duration);
// True when an alarm is booked for the next frame or sooner: something is moving.
bool IsTicking();

} // namespace Clock
