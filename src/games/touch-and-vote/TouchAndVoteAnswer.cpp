/*
 * Keeps one option's mark, vote count and verdict in step. Create claims a pooled row,
 * ChangeSelection marks it with one vote, and the slider then sets the count through
 * OnSliderMoved, which pins the slider while the row is unmarked. CheckAction locks the row and
 * shows the verdict; Hide ends in Clear, which frees it for reuse.
 */
#include "games/touch-and-vote/TouchAndVoteAnswer.h"

#include "games/frame/GameLoaders.h"
#include "games/frame/Questions.h"
#include "services/AudioManager.h"

namespace {

constexpr double RowSlide = 0.5;
constexpr double OffSide = 2000;
// A fresh mark counts one child.
constexpr double FirstVote = 1.0 / TouchAndVoteAnswer::MaxVotes;

struct Badge
{
    QString letter;
    QColor colour;
};

Badge BadgeOf(int index)
{
    static const std::array<QColor, MaxAnswers> colours{
        QColor(111, 168, 255), QColor(255, 167, 95), QColor(78, 224, 159), QColor(196, 117, 226)};
    // Indexes past the last badge share it: 5 becomes 3, the letter D.
    const int shown = std::clamp(index, 0, MaxAnswers - 1);
    return {AnswerLetter(shown), colours.at(shown)};
}

} // namespace

const QColor TouchAndVoteAnswer::_colorDefault(72, 189, 255);
const QColor TouchAndVoteAnswer::_colorDefault2(29, 143, 207);
const QColor TouchAndVoteAnswer::_colorPicked(212, 124, 252);
const QColor TouchAndVoteAnswer::_colorCorrect(6, 207, 91);
const QColor TouchAndVoteAnswer::_colorWrong(255, 78, 111);

void TouchAndVoteAnswer::OnCreate()
{
    connect(slider, &Slider::valueChanged, this, &TouchAndVoteAnswer::OnSliderMoved);
    AudioClipLoader::Load(*this, slideSoundRef, _slideSoundHandle, [this](AudioClipPtr clip) { _slideSound = clip; });
}

void TouchAndVoteAnswer::Create(const QString& value, const QColor& color)
{
    imageVoted->SetColor(color);
    textVoted->SetText({});
    textValue->SetText(value);
    _isUsed = true;
}

void TouchAndVoteAnswer::SetIndex(int index)
{
    const Badge badge = BadgeOf(index);
    textName->SetText(badge.letter);
    imageName->SetColor(badge.colour);
}

void TouchAndVoteAnswer::SetFill(double fill)
{
    imageMask->SetFillAmount(fill);
    SetSliderValue(fill);
}

void TouchAndVoteAnswer::SetSliderValue(double value)
{
    // Stored first: if the slider reports the change at once, OnSliderMoved puts an unmarked row
    // back to this value, and an old one would undo the move.
    _sliderValue = value;
    slider->SetValue(value);
}

void TouchAndVoteAnswer::ChangeSelection()
{
    if (_isAnswered)
        return;
    // Switched before SetFill, because OnSliderMoved goes by it: the first fill of 0.02 then reads
    // as 1 vote.
    SetSelected(!Selected());
    if (Selected()) {
        imageBG->SetColor(_colorDefault2);
        imageValue->SetColor(_colorPicked);
        textVoted->SetText("1");
        SetFill(FirstVote);
    } else {
        imageBG->SetColor(_colorDefault);
        imageValue->SetColor(_colorDefault);
        textVoted->SetText({});
        SetFill(0);
    }
}

void TouchAndVoteAnswer::OnSliderMoved()
{
    // An unmarked row keeps its slider where it was put.
    if (!Selected()) {
        slider->SetValue(_sliderValue);
        return;
    }
    const double value = slider->Value();
    imageMask->SetFillAmount(value);
    // Half way gives 25. The tiny addition makes up for rounding: 0.58 * 50 comes out just under
    // 29 and would be cut to 28.
    textVoted->SetText(QString::number(int(std::floor(value * MaxVotes + 1e-9))));
}

void TouchAndVoteAnswer::Show(double delay)
{
    panel->SetLocalX(-OffSide);
    Sequence().Wait(delay).Then(MoveX(panel, 0, RowSlide)).Call([this] {
        AudioManager::Instance->PlayEffectSound(_slideSound);
    });
}

void TouchAndVoteAnswer::Hide(double delay)
{
    Sequence()
        .Wait(delay)
        .Call([this] { AudioManager::Instance->PlayEffectSound(_slideSound); })
        .Then(MoveX(panel, OffSide, RowSlide))
        .Call([this] { Clear(); });
}

void TouchAndVoteAnswer::CheckAction()
{
    _isAnswered = true;
    if (Selected()) {
        // Unmarked before the slider goes to 1, or OnSliderMoved would write 50 over the votes.
        // The text keeps the count.
        SetSelected(false);
    } else {
        imageValue->SetColor(_colorPicked);
        textVoted->SetText("0");
    }
    imageMask->SetFillAmount(1);
    SetSliderValue(1);
    if (!_isCorrect) {
        Play(Tint(imageValue, _colorWrong, 1));
        return;
    }
    // Each round takes 0.6 s and ends on the picked colour.
    Sequence().Then(Tint(imageValue, _colorCorrect, 0.3)).Then(Tint(imageValue, _colorPicked, 0.3)).Loops(3);
}

void TouchAndVoteAnswer::Clear()
{
    SetSelected(false);
    _isCorrect = false;
    _isAnswered = false;
    // From here FreeRow may hand the row out again.
    _isUsed = false;
    textValue->SetText({});
    textName->SetText({});
    textVoted->SetText({});
    SetSliderValue(0);
    imageValue->SetColor(_colorDefault);
    SetActive(false);
}
