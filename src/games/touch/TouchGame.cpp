/*
 * Runs the common course of a touch quiz: options in slots, touches that count once for each slot,
 * a reveal, and the next question. OnEnable reads the data, and StartView shows the first question
 * through ShowQuestion, which calls BuildQuestion. AnswerClicked leads to Reveal and then to
 * LeaveQuestion, and GoOn moves to the next question or ends the part. The homes taken in OnCreate
 * let each showing start from the same layout.
 */
#include "games/touch/TouchGame.h"

#include "core/CollectionExtensions.h"
#include "lesson/LessonScene.h"
#include "platform/Random.h"
#include "services/AudioManager.h"

namespace {

constexpr int MaxWrongOptions = TouchGame::Slots - 1;

} // namespace

TouchGame::TouchGame()
{
    canControl = false;
}

void TouchGame::OnCreate()
{
    // Taken once, from the layout as it stands, so that nothing in motion ever becomes a home.
    QList<SceneObject*> parts = Parts(answers, textAnswers, Figures()) << MovingParts();
    parts << boxQuestion << textQuestion;
    for (SceneObject* part : std::as_const(parts)) {
        if (part)
            _homes.push_back(
                {part, part->LocalPosition(), {part->LocalScaleX(), part->LocalScaleY()}, part->opacity()});
    }
}

QPointF TouchGame::HomeOf(const SceneObject* object) const
{
    const auto found = std::ranges::find(_homes, object, [](const Home& home) { return home.object.data(); });
    return found == _homes.end() ? QPointF() : found->position;
}

void TouchGame::PutEverythingHome()
{
    for (const Home& home : _homes) {
        // A part may have been destroyed since its home was taken.
        if (!home.object)
            continue;
        home.object->SetLocalPosition(home.position);
        home.object->SetLocalScaleX(home.scale.x());
        home.object->SetLocalScaleY(home.scale.y());
        home.object->setOpacity(home.opacity);
    }
    ResetLooks();
}

void TouchGame::OnEnable()
{
    PutEverythingHome();
    // No options yet, so ShowSlots hides the slots until a question is shown.
    _optionCount = 0;
    ShowSlots();
    loadedData = ReadLastQuestionFile<QuizPlay>();
    if (!loadedData || loadedData->data.empty()) {
        // StartView and AnswerClicked take missing data as the sign to do nothing.
        loadedData.reset();
        NextPart();
    }
}

void TouchGame::OnDisable()
{
    // What was running has stopped where it was: the next showing finds everything at home.
    PutEverythingHome();
}

void TouchGame::StartView()
{
    if (!loadedData)
        return;
    indexQuestion = 0;
    canControl = true;
    ShowQuestion();
}

QStringList TouchGame::Options(const QuizData& question)
{
    QStringList options = question.wrong;
    // Shuffled before the cut, so chance decides which wrong options are dropped.
    CollectionExtensions::ShuffleInPlace(options);
    while (options.size() > MaxWrongOptions)
        options.removeLast();
    const int wrongs = int(options.size());
    // With three wrong options the right one goes to 3 if it must be last, or else to a random
    // place from 0 to 3. WrongSlots relies on this index.
    indexCorrect = question.answer_last ? wrongs : Random::Range(0, wrongs + 1);
    options.insert(indexCorrect, question.answer);
    return options;
}

void TouchGame::ShowQuestion()
{
    const QuizData& question = loadedData->data[indexQuestion];
    const QStringList options = Options(question);
    // ShowSlots and TakeTouch go by this count, so it is set before either is used.
    _optionCount = int(options.size());
    isAnswered = false;
    removed.clear();
    ShowSlots();
    BuildQuestion(question, options);
}

void TouchGame::ShowSlots()
{
    for (int slot = 0; slot < Slots; ++slot) {
        const bool used = slot < _optionCount;
        for (SceneObject* part : {answers.value(slot), static_cast<SceneObject*>(Figures().value(slot))}) {
            if (part)
                part->SetActive(used);
        }
    }
}

QList<int> TouchGame::WrongSlots() const
{
    QList<int> slots;
    for (int slot = 0; slot < _optionCount; ++slot) {
        if (slot != indexCorrect)
            slots << slot;
    }
    return slots;
}

void TouchGame::RemoveEachWrongOption(double delay, const std::function<void(int, double, double)>& remove) const
{
    const QList<int> wrong = WrongSlots();
    for (int k = 0; k < wrong.size(); ++k) {
        // Removals follow one another: the third starts at delay + 2 * RemoveStagger and ends one
        // RemoveStagger later.
        const double start = delay + RemoveStagger * k;
        remove(wrong[k], start, start + RemoveStagger);
    }
}

bool TouchGame::TakeTouch(int index)
{
    // Refuses a second touch on the same slot, a slot without an option, and anything after the
    // reveal has begun.
    if (isAnswered || index < 0 || index >= _optionCount || removed.contains(index))
        return false;
    removed << index;
    return true;
}

void TouchGame::AnswerClicked()
{
    if (!loadedData)
        return;
    if (!isAnswered)
        OnAnswered();
    else
        LeaveQuestion();
}

void TouchGame::OnAnswered()
{
    if (!loadedData || isAnswered)
        return;
    // Set before Reveal, so that touches and a second call are refused while it runs.
    isAnswered = true;
    Reveal();
}

void TouchGame::PlayEffect()
{
    AudioManager::Instance->PlayTapSound();
}

void TouchGame::GoOn()
{
    ++indexQuestion;
    if (indexQuestion < std::ssize(loadedData->data)) {
        ShowQuestion();
        return;
    }
    LessonScene::Instance->EnableTouched(true);
    NextPart();
}
