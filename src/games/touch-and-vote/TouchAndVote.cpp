/*
 * Shows one question at a time over a pool of reused rows. StartView reads the file and
 * ShowQuestion fills the rows; the one button then calls AnswerClicked, which runs Reveal the
 * first time and NextQuestion the second, as isAnswered tells. Both switch touch off and work
 * through timed sequences, whose last steps switch it on or show the next question. OnDisable
 * drops the data and clears the rows but keeps the pool for the next showing.
 */
#include "games/touch-and-vote/TouchAndVote.h"

#include "core/CollectionExtensions.h"
#include "lesson/LessonScene.h"
#include "services/AudioManager.h"

namespace {

constexpr double ShowBlock = 1;
constexpr double RowStagger = 0.2;
constexpr int CountdownFrom = 3;
constexpr double SmileHop = 0.5;
constexpr int SmileHops = 3;
constexpr double EraseAfter = 1;
constexpr double EraseTime = 0.5;

} // namespace

const std::array<QColor, 5> TouchAndVote::colorsBtn{
    QColor(237, 120, 118), QColor(252, 92, 164), QColor(8, 152, 246), QColor(71, 181, 74), QColor(242, 108, 79)};
const std::array<QColor, 5> TouchAndVote::colorsBod{
    QColor(245, 144, 109), QColor(245, 131, 125), QColor(36, 131, 191), QColor(142, 227, 154), QColor(215, 147, 132)};

void TouchAndVote::LoadAssetsAsync()
{
    LoadAssetAsync(backgroundRefs, _background);
    LoadAssetAsync(audioClipRefs, _audioClips);
}

void TouchAndVote::OnEnable()
{
    if (image)
        image->SetSprite(CollectionExtensions::GetRandom(_background));
    colorButton = CollectionExtensions::GetRandom(colorsBtn);
    colorBorder = CollectionExtensions::GetRandom(colorsBod);
    for (Graphic* picture : {imageAnswers, imageQuestion, imageButtonBorder})
        picture->SetColor(colorBorder);
    imageButton->SetColor(colorButton);
    textCountdown->SetActive(false);
    smileImage->SetActive(false);
    smileImage->SetLocalY(0);
    smileImage->SetLocalScale(1);
}

void TouchAndVote::OnDisable()
{
    answerItems.clear();
    _loadedData.reset();
    // A part shown again starts with no row of the last one.
    for (TouchAndVoteAnswer* row : std::as_const(answerItemPool))
        row->Clear();
    textQuestion->SetRevealed(-1);
}

void TouchAndVote::StartView()
{
    indexQuestion = 0;
    canControl = true;
    if (!_loadedData)
        _loadedData = ReadFirstQuestionFile<QuizPlay>("Bắt đầu tải dữ liệu câu hỏi 123.");
    if (!_loadedData || _loadedData->data.empty()) {
        _loadedData.reset();
        NextPart();
        return;
    }
    ShowQuestion();
}

TouchAndVoteAnswer* TouchAndVote::FreeRow()
{
    for (TouchAndVoteAnswer* row : std::as_const(answerItemPool)) {
        // A row counts as used only from Create on, so the caller must call that before asking for
        // another row, or it gets this one again.
        if (!row->IsUsed()) {
            row->SetActive(true);
            return row;
        }
    }
    auto* row = Instantiate<TouchAndVoteAnswer>(answerItem, answerRows);
    if (row) {
        row->SetActive(true);
        answerItemPool << row;
    }
    return row;
}

void TouchAndVote::ShowQuestion()
{
    LessonScene::Instance->DisableTouched(ShowBlock);
    for (TouchAndVoteAnswer* row : std::as_const(answerItemPool))
        row->Clear();
    answerItems.clear();
    isAnswered = false;
    textButtonNext->SetText("ĐÁP ÁN");

    const QuizData& question = _loadedData->data[indexQuestion];
    textQuestion->SetRevealed(-1);
    textQuestion->SetText(question.question);
    QStringList options = question.wrong;
    if (!question.answer.isEmpty())
        options << question.answer;
    CollectionExtensions::ShuffleInPlace(options);
    // Looked up by its words after the shuffle: wrong options a, b, c with answer d, shuffled to
    // b, d, a, c, give 1. A question without an answer gives -1, and the reveal then shows each
    // row as wrong.
    const qsizetype right = question.answer.isEmpty() ? -1 : options.indexOf(question.answer);

    SetRowCount(int(options.size()));
    for (int i = 0; i < options.size(); ++i) {
        TouchAndVoteAnswer* row = FreeRow();
        if (!row)
            return;
        row->Create(options[i], colorButton);
        row->SetIndex(i);
        // Last, so that the rows keep the order of the options.
        if (QQuickItem* last = answerRows->childItems().constLast(); last != row)
            row->stackAfter(last);
        row->Show(RowStagger * i);
        answerItems << row;
    }
    // answerItems was filled in the order of the options, so the same index picks the row.
    if (right >= 0)
        answerItems[right]->SetCorrect();
}

void TouchAndVote::AnswerClicked()
{
    if (!_loadedData)
        return;
    if (isAnswered)
        NextQuestion();
    else
        Reveal();
}

void TouchAndVote::Reveal()
{
    // A press during the countdown would find isAnswered set and go straight to the next question,
    // so touch stays off until the smile has ended.
    LessonScene::Instance->EnableTouched(false);
    isAnswered = true;
    smileImage->SetLocalY(0);
    smileImage->SetLocalScale(1);
    const AudioClipPtr tick = _audioClips.empty() ? nullptr : _audioClips.front();
    const AudioClipPtr reveal = _audioClips.size() > 1 ? _audioClips[1] : nullptr;

    Timeline countdown = Sequence().Call([this] { textCountdown->SetActive(true); });
    for (int number = CountdownFrom; number > 0; --number) {
        // The number is captured by value, since the loop is over before these calls run.
        countdown = countdown.Call([this, number, tick] {
            textCountdown->SetText(QString::number(number));
            PlaySound(tick);
        });
        countdown = countdown.Wait(1);
    }
    countdown
        .Call([this, reveal] {
            textCountdown->SetText({});
            textCountdown->SetActive(false);
            PlaySound(reveal);
        })
        .Wait(0.5)
        .Call([this] {
            for (TouchAndVoteAnswer* row : std::as_const(answerItems))
                row->CheckAction();
        });

    // Runs beside the countdown, whose verdicts come at 3.5 s. The smile appears at 3 s and makes
    // three hops of 1 s, so touch returns at 6 s.
    Timeline smile = Sequence().Wait(CountdownFrom).Call([this] { smileImage->SetActive(true); });
    for (int hop = 0; hop < SmileHops; ++hop) {
        smile = smile.Then(MoveY(smileImage, 120, SmileHop))
                    .With(ScaleY(smileImage, 1.15, SmileHop))
                    .Then(MoveY(smileImage, 0, SmileHop))
                    .With(ScaleY(smileImage, 0.8, SmileHop));
    }
    smile.Call([this] {
        smileImage->SetActive(false);
        LessonScene::Instance->EnableTouched(true);
        textButtonNext->SetText("TIẾP THEO");
    });
}

void TouchAndVote::NextQuestion()
{
    LessonScene::Instance->EnableTouched(false);
    // With four rows the last one starts at 0.6 s and is out at 1.1 s, ahead of the 1.5 s at which
    // ShowQuestion takes the rows again.
    for (int k = 0; k < answerItems.size(); ++k)
        answerItems[k]->Hide(RowStagger * k);
    const int letters = int(textQuestion->Text().size());
    // The value is rounded up, so a letter goes only when its whole share is spent: 0.4 still
    // shows one letter, and 0 none.
    Sequence()
        .Wait(EraseAfter)
        .Then(Value(letters, 0, EraseTime, [this](double shown) { textQuestion->SetRevealed(int(std::ceil(shown))); }))
        .Call([this] {
            // Emptied before the limit is lifted, or the old question would show whole again.
            textQuestion->SetText({});
            textQuestion->SetRevealed(-1);
            ++indexQuestion;
            if (indexQuestion < std::ssize(_loadedData->data)) {
                ShowQuestion();
                return;
            }
            // Touch has been off since the press, and has to be on again before the part is left.
            LessonScene::Instance->EnableTouched(true);
            NextPart();
        });
}

void TouchAndVote::PlayEffect()
{
    AudioManager::Instance->PlayTapSound();
}
