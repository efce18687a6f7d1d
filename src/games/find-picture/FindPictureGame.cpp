/*
 * Runs the game from loading to the final reveal. StartGame shuffles the questions, takes the
 * first with a picture as the main one and builds the board from those without. A tapped piece
 * leads through ChooseSlice to ShowAnswers, and a tapped answer through ChooseAnswer or
 * ChooseMainAnswer to Judge, which opens one piece or all after a delay. Other taps can come
 * during the delays, so the delayed steps capture or test what they rely on.
 */
#include "games/find-picture/FindPictureGame.h"

#include "core/CollectionExtensions.h"
#include "games/frame/GameLoaders.h"
#include "lesson/LessonScene.h"
#include "platform/Tween.h"

namespace {

// In seconds.
constexpr double JudgeDelay = 2;
// Counted from the tap like JudgeDelay, and longer, so the answers unlock only after the wrong
// sound has begun.
constexpr double RetryDelay = 5;
// Also counted from the tap: the pieces start to fly after 2 seconds, which leaves 5 before the
// blocker covers the game.
constexpr double FinishDelay = 7;
constexpr double RevealDelay = 1;
constexpr double SlideTime = 0.5;
constexpr double EntranceTime = 0.5;
constexpr double EntranceStagger = 0.1;
// Where the answers come from, right of any screen.
constexpr double OffScreenX = 1500;
constexpr double EntranceDistance = 160;
constexpr auto StartHint = "Chọn một mảnh ghép để bắt đầu!";

} // namespace

void FindPictureGame::OnCreate()
{
    // Both places are noted before anything slides, because ShowAnswers moves the boxes and the
    // board back to them.
    _cachedPosBoxAnswer = boxAnswerSubQuestion->LocalPosition();
    _cachedPosBoxSlice = attachmentBoxSlice->LocalPosition();
}

void FindPictureGame::OnStart()
{
    AudioClipLoader::Load(*this, soundClickRef, _handleSoundClick, [this](AudioClipPtr clip) { _soundClick = clip; });
    AudioClipLoader::Load(*this, soundRightRef, _handleSoundRight, [this](AudioClipPtr clip) { _soundRight = clip; });
    AudioClipLoader::Load(*this, soundWrongRef, _handleSoundWrong, [this](AudioClipPtr clip) { _soundWrong = clip; });
}

bool FindPictureGame::LoadQuestionData()
{
    _loadedData = ReadFirstQuestionFile<FindPictureContainerJson>();
    return _loadedData.has_value();
}

void FindPictureGame::SetData(FindPictureContainerJson json)
{
    CollectionExtensions::ShuffleInPlace(json.data);
    // Holds no questions of its own; it is there for ConvertFrom.
    const QuestionContainer answers({});
    for (const FindPictureQuestionJson& entry : json.data) {
        const Question converted = answers.ConvertFrom(QuestionJson{entry});
        // The image is added from the entry itself, since it marks the main question later.
        _questions.push_back({converted.question, converted.answer, entry.image});
    }
}

const FindPictureQuestion* FindPictureGame::MainQuestion() const
{
    // The pointer leads into _questions and dies when StartGame clears them, so callers fetch it
    // anew instead of storing it.
    const auto found = std::ranges::find_if(_questions, [](const auto& entry) { return !entry.imagePath.isEmpty(); });
    return found == _questions.end() ? nullptr : &*found;
}

void FindPictureGame::StartGame()
{
    blocker->SetActive(false);
    boxAnswerSubQuestion->blocker->SetActive(false);
    boxAnswerMainQuestion->blocker->SetActive(false);
    // SetData appends, so the old questions must go first. If loading fails the list stays empty,
    // and the check for a main question moves on to the next part.
    _questions.clear();
    if (LoadQuestionData())
        SetData(*_loadedData);
    // A file without a picture has nothing to find.
    if (!MainQuestion()) {
        NextPart();
        return;
    }
    std::vector<SliceInfo> slices;
    for (const FindPictureQuestion& entry : _questions) {
        // Numbers run over the pieces alone: if the main question comes second of four, the others
        // still get 0, 1 and 2.
        if (entry.imagePath.isEmpty())
            slices.push_back({entry, int(slices.size())});
    }
    if (_boxSlice)
        _boxSlice->Destroy();

    mainQuestionLabel->SetText(MainQuestion()->question);
    subQuestionLabel->SetText(StartHint);
    // The board stands at x 0 until the first answers push it to its cached place.
    attachmentBoxSlice->SetLocalX(0);
    boxAnswerSubQuestion->SetActive(false);
    boxAnswerMainQuestion->SetActive(false);
    popupMainQuestion->Show();

    // Emptied until a board covers it. Both returns below, for a count outside 1 to MaxSlices or a
    // layout that cannot be made, would otherwise leave the previous picture in plain view.
    mainImagePicture->SetSprite(nullptr);
    const std::vector<BoxSliceTemplate> templates = BoxSliceTemplates(
        BoxSliceKey(int(slices.size())), attachmentBoxSlice->width() / attachmentBoxSlice->height());
    if (templates.empty())
        return;
    _boxSlice = Instantiate<BoxSlice>(Assets::LayoutNow(boxSliceRef), attachmentBoxSlice);
    if (!_boxSlice)
        return;
    _boxSlice->Build(CollectionExtensions::GetRandom(templates));
    _boxSlice->SetData(slices, [this](const SliceInfo& slice) { ChooseSlice(slice); });
    const QString path = PartFile(MainQuestion()->imagePath);
    mainImagePicture->SetSprite(path.isEmpty() ? nullptr : Sprite::FromFile(path));
}

void FindPictureGame::ShowAnswers(
    BoxAnswer& box, const std::vector<AnswerInfo>& answers, const AnswerItem::ChooseHandler& onChoose)
{
    // The two sets of answers share one place.
    (&box == boxAnswerSubQuestion ? boxAnswerMainQuestion : boxAnswerSubQuestion)->SetActive(false);
    box.SetData(answers, onChoose);
    box.SetActive(true);
    // Only x starts off screen; y is already the final one, so the box slides in level.
    box.SetLocalPosition({OffScreenX, _cachedPosBoxAnswer.y()});
    Play(Move(&box, _cachedPosBoxAnswer, SlideTime).Ease(QEasingCurve::OutExpo));
    Play(Move(attachmentBoxSlice, _cachedPosBoxSlice, SlideTime).Ease(QEasingCurve::OutExpo));
    // The answers arrive one after another, the last first.
    for (AnswerItem* item : std::as_const(box.items)) {
        if (!item->IsActive())
            continue;
        item->setOpacity(0);
        item->move->SetLocalX(EntranceDistance);
        // Each place after this one adds 0.1 seconds of waiting, so index MaxAnswers - 1 starts at
        // once and the one before it 0.1 seconds later. Unused places count too, which delays the
        // first arrival when there are fewer answers.
        item->Sequence()
            .Wait(EntranceStagger * (MaxAnswers - 1 - item->Index()))
            .Then(MoveX(item->move, 0, EntranceTime).Ease(QEasingCurve::OutBack))
            .With(Fade(item, 1, EntranceTime));
    }
}

void FindPictureGame::ChooseSlice(const SliceInfo& sliceInfo)
{
    PlaySound(_soundClick);
    // A wrong answer to the piece before may have left the blocker up, and the new question must
    // be open at once.
    boxAnswerSubQuestion->blocker->SetActive(false);
    _choosedSlice = sliceInfo;
    subQuestionLabel->SetText(sliceInfo.question.question);
    ShowAnswers(
        *boxAnswerSubQuestion, sliceInfo.question.answer, [this](const AnswerInfo& answer) { ChooseAnswer(answer); });
}

// A wrong answer may be tried again after a while; a right one settles the question.
void FindPictureGame::Judge(BoxAnswer& box, const AnswerInfo& answer, const std::function<void()>& onRight)
{
    // Raised before any delay starts, so that no second answer is tapped while the first is being
    // judged.
    box.blocker->SetActive(true);
    PlaySound(_soundClick);
    if (!answer.isCorrect) {
        DelayAction(JudgeDelay, [this] { PlaySound(_soundWrong); });
        // The reference outlives this call because both callers pass a box from the game's own
        // fields.
        DelayAction(RetryDelay, [&box] { box.blocker->SetActive(false); });
        return;
    }
    box.Lock();
    DelayAction(JudgeDelay, [this, onRight] {
        PlaySound(_soundRight);
        // The board can be gone by the time the delay ends. This test lets the callers' onRight
        // use _boxSlice without checking it.
        if (_boxSlice)
            onRight();
    });
}

void FindPictureGame::ChooseAnswer(const AnswerInfo& answer)
{
    // The piece that was answered, whichever has been tapped since.
    Judge(*boxAnswerSubQuestion, answer, [this, slice = _choosedSlice] {
        // Colours return before the piece opens, because EnableAll skips opened pieces. If another
        // piece was tapped meanwhile, the answered one is grey and would fly off that way.
        _boxSlice->EnableAll();
        _boxSlice->Open(slice);
    });
}

void FindPictureGame::ShowBoxMainAnswer()
{
    boxAnswerMainQuestion->blocker->SetActive(false);
    PlaySound(_soundClick);
    if (const FindPictureQuestion* main = MainQuestion()) {
        ShowAnswers(
            *boxAnswerMainQuestion, main->answer, [this](const AnswerInfo& answer) { ChooseMainAnswer(answer); });
    }
}

void FindPictureGame::ChooseMainAnswer(const AnswerInfo& answer)
{
    Judge(*boxAnswerMainQuestion, answer, [this] { _boxSlice->OpenAll(); });
    // Runs beside the delay in Judge, not after it, and only a right answer ends the game.
    if (answer.isCorrect)
        DelayAction(FinishDelay, [this] { blocker->SetActive(true); });
}

void FindPictureGame::ShowMainQuestionPopup()
{
    PlaySound(_soundClick);
    popupMainQuestion->Show();
}

void FindPictureGame::QuickFinal()
{
    blocker->SetActive(true);
    PlaySound(_soundRight);
    // Pieces that are already open are skipped, so this also works halfway through a game.
    if (_boxSlice)
        _boxSlice->OpenAll();
    // The marked answer is read with its question, even where the teacher had put that away.
    popupMainQuestion->Show();
    // Must come before Lock and RightItem, since it fills the box with the main question's
    // answers.
    ShowBoxMainAnswer();
    boxAnswerMainQuestion->Lock();
    // The box needs 0.5 seconds to slide in, so by now it stands in its place. The test covers a
    // question with no right item.
    DelayAction(RevealDelay, [this] {
        if (AnswerItem* right = boxAnswerMainQuestion->RightItem())
            right->Choose();
    });
}
