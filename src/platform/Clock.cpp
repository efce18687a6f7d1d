/*
 * Runs timed actions from one ordered map of alarms, with a single QTimer to wake the app. At and
 * AtEndOfFrame book work, SetWaker sets the timer for the earliest of it, and RunFrame runs what
 * is due and sets the timer again. The animation driver joins in by booking an alarm for each
 * frame while animations run. When the clock is stepped, the timer is left alone and Advance runs
 * the frames. The shared state has no lock, so the calls belong on one thread.
 */
#include "platform/Clock.h"

#include "platform/Log.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cmath>
#include <deque>
#include <map>

namespace Clock {
namespace {

using namespace std::chrono_literals;

class LayoutAnimationDriver : public QAnimationDriver
{
public:
    using QAnimationDriver::QAnimationDriver;

    qint64 elapsed() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(Now() - _startedAt).count();
    }

protected:
    void start() override
    {
        _startedAt = Now();
        QAnimationDriver::start();
        BookTick();
    }

    void stop() override
    {
        Cancel(_tick);
        QAnimationDriver::stop();
    }

private:
    void BookTick()
    {
        Cancel(_tick);
        _tick = At(NextFrameTime(), [this] {
            // Booked before advancing, because advance() can end the last animation and call
            // stop(), which must find the new tick to cancel it.
            BookTick();
            advance();
        });
    }

    Time _startedAt{};
    // Serial 0 is never issued, so cancelling this initial value does nothing.
    Alarm _tick{};
};

struct State
{
    // Ordered by due time, then by serial: the first is the next due, and equal times run in the
    // order of booking.
    std::map<Alarm, std::function<void()>> alarms;
    std::deque<std::function<void()>> endOfFrame;
    quint64 lastSerial = 0;
    Time framePeriod = 16667us;
    Time steppedNow{};
    bool stepped = false;
    bool inFrame = false;
    QElapsedTimer realTime;
    QPointer<QTimer> waker;
};

State& TheClock()
{
    // Never destroyed: objects that outlive main() may still cancel their alarms.
    static auto* state = new State;
    return *state;
}

void SetWaker()
{
    State& clock = TheClock();
    // Bookings made during a frame need no timer yet, as RunFrame calls this again at its end.
    if (clock.stepped || clock.inFrame || !clock.waker)
        return;
    if (!clock.endOfFrame.empty()) {
        clock.waker->start(0);
    } else if (clock.alarms.empty()) {
        clock.waker->stop();
    } else {
        // An overdue alarm gives 0. One that is days away wakes the app hourly to measure again,
        // which keeps the wait within the timer's range.
        const Time wait = std::clamp<Time>(clock.alarms.begin()->first.first - Now(), 0us, 1h);
        // Rounded up, since waking early would find nothing due: 1200 µs becomes 2 ms.
        clock.waker->start(std::chrono::ceil<std::chrono::milliseconds>(wait));
    }
}

void RunFrame()
{
    State& clock = TheClock();
    if (clock.inFrame)
        return;
    clock.inFrame = true;
    // Alarms booked during this frame sort after this one and wait for the next, so a frame always ends.
    const Alarm last{Now(), clock.lastSerial};
    while (!clock.alarms.empty() && clock.alarms.begin()->first <= last)
        Guarded(clock.alarms.extract(clock.alarms.begin()).mapped());
    // Unlike alarms, actions added by these actions still run in this frame.
    while (!clock.endOfFrame.empty()) {
        const auto action = std::move(clock.endOfFrame.front());
        clock.endOfFrame.pop_front();
        Guarded(action);
    }
    clock.inFrame = false;
    SetWaker();
}

} // namespace

Time FromSeconds(double seconds)
{
    constexpr double Century = 100 * 365 * 86400.0;
    // Negative values and NaN both fail the comparison and give 0. The cap, about 3.2e15 µs, keeps
    // even infinity within 64 bits.
    return Time(seconds > 0 ? std::llround(std::min(seconds, Century) * 1e6) : 0);
}

double ToSeconds(Time time)
{
    return std::chrono::duration<double>(time).count();
}

Time Now()
{
    const State& clock = TheClock();
    // Before Start, the real timer is not valid and time stands still at steppedNow.
    if (clock.stepped || !clock.realTime.isValid())
        return clock.steppedNow;
    return Time(clock.realTime.nsecsElapsed() / 1000);
}

Time NextFrameTime()
{
    const Time period = TheClock().framePeriod;
    // Strictly later than now, even on a frame's edge: with a period of 16667, both 16667 and
    // 20000 give 33334.
    return (Now() / period + 1) * period;
}

void SetTargetFrameRate(int framesPerSecond)
{
    TheClock().framePeriod = FromSeconds(1.0 / std::max(framesPerSecond, 1));
}

Alarm At(Time due, std::function<void()> action)
{
    State& clock = TheClock();
    // A past time is lifted to now. The serial makes each key unique, so the emplace below cannot
    // fail on a duplicate.
    const Alarm alarm{std::max(due, Now()), ++clock.lastSerial};
    clock.alarms.emplace(alarm, std::move(action));
    SetWaker();
    return alarm;
}

// An alarm that has run or was cancelled is not found, which is harmless. The timer stays set and
// at worst wakes for an empty frame.
void Cancel(Alarm alarm)
{
    // Taken out first, since letting go of an action can cancel other alarms.
    const auto cancelled = TheClock().alarms.extract(alarm);
}

void AtEndOfFrame(std::function<void()> action)
{
    TheClock().endOfFrame.push_back(std::move(action));
    SetWaker();
}

void Start(bool stepped)
{
    State& clock = TheClock();
    clock.stepped = stepped;
    // A second call changes only the mode.
    if (clock.waker)
        return;
    clock.realTime.start();
    clock.waker = new QTimer(QCoreApplication::instance());
    clock.waker->setSingleShot(true);
    clock.waker->setTimerType(Qt::PreciseTimer);
    QObject::connect(clock.waker, &QTimer::timeout, RunFrame);
    (new LayoutAnimationDriver(clock.waker))->install();
    SetWaker();
}

void Advance(Time duration)
{
    State& clock = TheClock();
    Q_ASSERT(clock.stepped && !clock.inFrame);
    const Time end = clock.steppedNow + duration;
    for (;;) {
        // Qt starts and stops its animations through posted calls.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // Waiting end-of-frame work gets its frame at the present time, before the clock moves to
        // the next alarm. An alarm due exactly at `end` still runs.
        if (clock.endOfFrame.empty()) {
            if (clock.alarms.empty() || clock.alarms.begin()->first.first > end)
                break;
            clock.steppedNow = clock.alarms.begin()->first.first;
        }
        RunFrame();
    }
    clock.steppedNow = end;
}

bool IsTicking()
{
    const State& clock = TheClock();
    return !clock.alarms.empty() && clock.alarms.begin()->first.first <= NextFrameTime();
}

} // namespace Clock
