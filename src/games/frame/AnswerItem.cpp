/*
 * Takes answer buttons from binding to verdict. BoxAnswer::SetData binds one button to each answer
 * and starts its entrance; a tap reaches ExecuteFirst, which tells the game, starts the clock and
 * lets ChooseDelay end in a blinking verdict. A tap does not lock the button, so the game's
 * handler must cover or lock the box to hold back further taps.
 */
#include "games/frame/AnswerItem.h"

#include "core/CollectionExtensions.h"
#include "services/AudioManager.h"

namespace {

constexpr double AnswerClockTime = 2;
constexpr int AnswerBlinks = 3;
constexpr double AnswerBlinkTime = 0.5;
constexpr double EntranceDistance = 250;
constexpr double EntranceTime = 0.5;
constexpr double EntranceStagger = 0.2;

} // namespace

void AnswerItem::SetData(int index, const AnswerInfo& data, ChooseHandler onChoose)
{
    // Comes first, or a clock or blink left from the last answer could recolour the new one.
    StopAll();
    SetIndex(index);
    _data = data;
    _onChoose = std::move(onChoose);
    _locked = false;
    ResetBegin();
    ShowAnswer();
    if (bulletLabel)
        bulletLabel->SetText(AnswerLetter(index));
}

void AnswerItem::ShowAnswer()
{
    SetText(_data.answer);
    if (contentLabel)
        contentLabel->SetText(_data.answer);
}

void AnswerItem::ResetBegin()
{
    SetColor(Default);
    if (clock)
        clock->SetActive(false);
}

void AnswerItem::SetColor(Look look)
{
    SetCurrentLook(look);
    if (recolorsText && contentLabel)
        contentLabel->SetColor(look == Default ? QColor::fromRgbF(0.28F, 0.55F, 0.69F) : QColor(Qt::white));
    if (targetColor)
        targetColor->SetColor(look == Default ? defaultColor : look == Right ? rightColor : wrongColor);
}

void AnswerItem::ExecuteFirst()
{
    if (_locked)
        return;
    // Copies, since the game may bind this button anew from inside its handler.
    if (const ChooseHandler onChoose = _onChoose)
        onChoose(AnswerInfo(_data));
    // Runs even if the handler has just locked the button, for _locked is read only on entry.
    if (clock) {
        clock->SetActive(true);
        clock->SetFillAmount(1);
        // Shares its length with ChooseDelay, so the clock is empty just as the verdict starts.
        Play(Fill(clock, 0, AnswerClockTime));
    }
    StartRoutine(ChooseDelay());
}

Routine AnswerItem::ChooseDelay()
{
    co_await Seconds(AnswerClockTime);
    Choose();
}

void AnswerItem::Choose()
{
    const Look verdict = _data.isCorrect ? Right : Wrong;
    Blink(verdict, verdict);
}

// An answer not marked correct flashes in the default look, yet still ends in the right one.
void AnswerItem::ChooseRight()
{
    Blink(_data.isCorrect ? Right : Default, Right);
    PlayRightSound();
}

// Each loop is half a second of `flash` and half a second of Default, so three loops take 3
// seconds before `last` stays.
void AnswerItem::Blink(Look flash, Look last)
{
    Sequence()
        .Call([this, flash] {
            SetColor(flash);
            if (flash == Right)
                PlayRightSound();
        })
        .Wait(AnswerBlinkTime)
        .Call([this] { SetColor(Default); })
        .Wait(AnswerBlinkTime)
        .Loops(AnswerBlinks)
        .OnComplete([this, last] { SetColor(last); });
}

void AnswerItem::PlayRightSound() const
{
    AudioManager::Instance->PlayEffectSound(CollectionExtensions::GetRandom(_sounds));
}

Routine AnswerItem::LoadAssets()
{
    // Walks a copy of the list, since the field could change while the routine waits. A sound that
    // fails to load is left out.
    for (const AssetRef& reference : QStringList(soundRefs)) {
        const AssetHandle<AudioClip> sound = Assets::Load<AudioClip>(reference);
        co_await sound;
        if (sound.Succeeded())
            _sounds.push_back(sound.Result());
    }
}

void BoxAnswer::SetData(const std::vector<AnswerInfo>& answerInfos, const AnswerItem::ChooseHandler& onChoose)
{
    for (int i = 0; i < items.size(); ++i) {
        const bool used = i < std::ssize(answerInfos);
        items[i]->SetActive(used);
        if (!used)
            continue;
        // Must precede the entrance: it stops the button's running work and sets the index that
        // the stagger uses.
        items[i]->SetData(i, answerInfos[i], onChoose);
        // The entrance uses `move` without a check, so a box that slides in needs it on each
        // button.
        if (slidesIn)
            PlayEntrance(*items[i]);
    }
}

void BoxAnswer::PlayEntrance(AnswerItem& item)
{
    item.setOpacity(0);
    item.move->SetLocalPosition({-EntranceDistance, 0});
    // Index 3 waits 0.6 seconds and is in place after 1.1.
    item.Sequence()
        .Wait(EntranceStagger * item.Index())
        .Then(MoveX(item.move, 0, EntranceTime).Ease(QEasingCurve::OutExpo))
        .With(Fade(&item, 1, EntranceTime));
}

void BoxAnswer::Lock()
{
    for (AnswerItem* item : std::as_const(items))
        item->Lock();
}

AnswerItem* BoxAnswer::RightItem() const
{
    // Hidden buttons keep the answer of an earlier question, so they must not count.
    const auto found = std::ranges::find_if(
        items, [](const AnswerItem* item) { return item->IsActive() && item->Data().isCorrect; });
    return found == items.end() ? nullptr : *found;
}
