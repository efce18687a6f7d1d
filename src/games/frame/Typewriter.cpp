/*
 * Restarts the reveal of a label's text on each call, stopping a run still under way so that two
 * never set the count together.
 */
#include "games/frame/Typewriter.h"

namespace {

constexpr double SecondsPerLetter = 0.03;
constexpr double LongestTyping = 1.8;

} // namespace

void Typewriter::Type()
{
    if (!IsActiveInHierarchy())
        return;
    StopAll();
    const auto letters = double(label->Text().size());
    const auto reveal = [this](double count) { label->SetRevealed(int(count)); };
    reveal(0);
    Q_EMIT typing();
    // 40 letters take 40 * 0.03 = 1.2 seconds; 100 would take 3 and are held to 1.8.
    Sequence()
        .Wait(SecondsPerLetter)
        .Call([this] { Q_EMIT typing(); })
        .Then(Value(1, letters, std::min(letters * SecondsPerLetter, LongestTyping), reveal).Ease(QEasingCurve::Linear))
        .OnComplete([this] {
            label->SetRevealed(-1);
            Q_EMIT finished();
        });
}
