/*
 * Stages a quiz question with cards that flip open beside the answer rows. BuildQuestion undoes
 * what the last question did to each slot, then staggers box, rows, texts and cards before touch
 * opens. A touch greys a row and shakes its card but does not end the question. Reveal sends the
 * wrong rows and cards away and centres the right card, and LeaveQuestion removes what remains and
 * calls GoOn. Flip and Vanish return their timelines so that callers can add further steps.
 * ResetLooks must come first, as the box's moves are measured from questionPoint.
 */
#include "games/touch/TouchTheShapeGame.h"

#include "lesson/LessonScene.h"

namespace {

constexpr double FlipStep = 0.3;
constexpr double BoxDrop = 500;
constexpr double ShapeOffStage = 1500;
constexpr double RowStagger = 0.25;
constexpr double ShapeRevealDelay = 1;
constexpr double RightCardScale = 1.75;
constexpr double VanishScale = 1.5;

} // namespace

const std::array<QColor, 5> TouchTheShapeGame::colorsAnswer{
    QColor(233, 51, 214), QColor(248, 43, 106), QColor(247, 93, 39), QColor(247, 147, 39), QColor(125, 125, 125)};

void TouchTheShapeGame::LoadGameAssets()
{
    Log::Info("Start load TOUCH_THE_SHAPE game assets...");
    LoadAssetAsync(clipQuestionShowRef, _clipQuestionShow);
    LoadAssetAsync(clipAnswerSlideRef, _clipAnswerSlide);
    LoadAssetAsync(clipAnswerShowRef, _clipAnswerShow);
    LoadAssetAsync(clipAnswerClickRef, _clipAnswerClick);
    LoadAssetAsync(clipShapeShowRef, _clipShapeShow);
    LoadAssetAsync(clipsConragRefs, _clipsConrags);
    LoadAssetAsync(faceSpriteRefs, _faceSprites);
}

QList<SceneObject*> TouchTheShapeGame::MovingParts() const
{
    // These are the parts that get faded or scaled apart from their cards and rows. The row
    // backgrounds change only in colour, which ResetLooks restores.
    return Parts(shapeFaces, shapeIcons, answerShapes);
}

void TouchTheShapeGame::ResetLooks()
{
    questionPoint = HomeOf(boxQuestion);
    // The slot is also the index into colorsAnswer, and at() throws beyond its five entries.
    for (int slot = 0; slot < answerBG.size(); ++slot)
        answerBG[slot]->SetColor(colorsAnswer.at(slot));
}

void TouchTheShapeGame::ShowFace(int slot, int face)
{
    // Does nothing while the wanted face has not loaded, so the card keeps the face it shows.
    if (face < std::ssize(_faceSprites) && slot < shapeFaces.size())
        shapeFaces[slot]->SetSprite(_faceSprites[face]);
}

Timeline TouchTheShapeGame::Flip(Animator* card, std::initializer_list<double> widths)
{
    Timeline flip = Sequence();
    // Each width takes 0.3 s. From a closed card, 1, 0, 1, 0, 1 lasts 1.5 s and ends open; from an
    // open one, 0, 1, 0 lasts 0.9 s and ends closed.
    for (const double width : widths)
        flip = flip.Then(ScaleX(card, width, FlipStep));
    return flip;
}

void TouchTheShapeGame::BuildQuestion(const QuizData& question, const QStringList& options)
{
    LessonScene::Instance->EnableTouched(false);
    textButton->SetText("Đáp án");
    PlaySound(_clipQuestionShow);
    textQuestion->SetText(question.question);

    // Sets both coordinates, because the last question left the box far to the left as well as
    // lowered.
    boxQuestion->SetLocalPosition(questionPoint + QPointF(0, BoxDrop));
    Play(MoveY(boxQuestion, questionPoint.y(), Slide));
    textQuestion->setOpacity(0);
    Sequence().Wait(0.75).Then(Fade(textQuestion, 1, Slide));

    for (int slot = 0; slot < options.size(); ++slot) {
        // Slots start at 0.5, 0.75, 1 and 1.25 s. For the last one the text fades in from 2.75 s
        // and the card flips from 3.25 to 4.75 s, which is why touch opens at 5 s.
        const double start = Slide + RowStagger * slot;
        SceneObject* row = answers[slot];
        const QPointF home = HomeOf(row);
        answerBG[slot]->SetColor(colorsAnswer.at(slot));
        row->SetLocalPosition(home - QPointF(ShapeOffStage, 0));
        row->SetLocalScale(1);
        Sequence().Wait(start).Call([this] { PlaySound(_clipAnswerSlide); }).Then(MoveX(row, home.x(), Slide));

        textAnswers[slot]->SetText(options[slot]);
        textAnswers[slot]->setOpacity(0);
        answerShapes[slot]->setOpacity(0);
        Sequence()
            .Wait(start + 1.5)
            .Call([this] { PlaySound(_clipAnswerShow); })
            .Then(Fade(textAnswers[slot], 1, 0.2))
            .With(Fade(answerShapes[slot], 1, 0.2));

        // Vanish leaves both pictures enlarged and transparent, so scale and opacity have to be
        // restored together.
        for (Picture* picture : {shapeFaces[slot], shapeIcons[slot]}) {
            picture->SetLocalScale(1);
            picture->setOpacity(1);
        }
        ShowFace(slot, 0);
        Animator* card = shapes[slot];
        card->Play("ShapeIdle");
        card->SetLocalPosition(HomeOf(card));
        card->SetLocalScaleX(0);
        // The height needs its own reset: the reveal enlarges the right card both ways, while
        // closing a card changes only its width.
        card->SetLocalScaleY(1);
        Sequence().Wait(start + 2).Call([this, card] {
            PlaySound(_clipShapeShow);
            Flip(card, {1, 0, 1, 0, 1});
        });
    }
    DelayAction(5, [] { LessonScene::Instance->EnableTouched(true); });
}

void TouchTheShapeGame::OnClickedShape(int index)
{
    if (!TakeTouch(index))
        return;
    PlaySound(_clipAnswerClick);
    answerBG[index]->SetColor(colorsAnswer[4]);
    shapes[index]->Play("ShapeShake");
}

Timeline TouchTheShapeGame::Vanish(Timeline sequence, int slot)
{
    // InBack first runs a little the other way, so the pictures shrink slightly before they grow.
    // Only the scaling is eased with it, not the fading.
    const QEasingCurve ease(QEasingCurve::InBack);
    return sequence.Then(Fade(shapeIcons[slot], 0, Slide))
        .With(Scale(shapeIcons[slot], VanishScale, Slide).Ease(ease))
        .With(Fade(shapeFaces[slot], 0, Slide))
        .With(Scale(shapeFaces[slot], VanishScale, Slide).Ease(ease));
}

void TouchTheShapeGame::RemoveWrongOptions(double delay)
{
    RemoveEachWrongOption(delay, [this](int slot, double start, double rowStart) {
        Animator* card = shapes[slot];
        // Ends the shake that a touch may have started, so that the card is still when it flips.
        card->Play("ShapeIdle");
        // The card flips only after its face and icon have faded, so it turns over blank and ends
        // with no width.
        Vanish(Sequence().Wait(start), slot).Call([this, card] { Flip(card, {0, 1, 0}); });
        Sequence().Wait(rowStart).Then(MoveX(answers[slot], HomeOf(answers[slot]).x() - ShapeOffStage, Slide));
    });
}

void TouchTheShapeGame::Reveal()
{
    LessonScene::Instance->EnableTouched(false);
    RemoveWrongOptions(ShapeRevealDelay);
    Animator* card = shapes[indexCorrect];
    card->Play("ShapeIdle");
    // Starts at 2.5 s, when the third wrong row is just about gone (2.05 to 2.55 s). Box and row
    // take heights 250 and 625 below questionPoint, whatever the row's own slot. The tint gives
    // back the slot's colour in case a touch had greyed the row.
    Sequence()
        .Wait(ShapeRevealDelay + 1.5)
        .Call([this] { PlayRandomSound(_clipsConrags); })
        .Then(MoveY(boxQuestion, questionPoint.y() - 250, 0.4))
        .With(MoveY(answers[indexCorrect], questionPoint.y() - 625, 0.4))
        .With(Tint(answerBG[indexCorrect], colorsAnswer.at(indexCorrect), 0.4))
        .Then(Move(card, {0, 0}, Slide))
        .With(Scale(card, RightCardScale, Slide))
        .Call([this, card] {
            ShowFace(indexCorrect, 1);
            card->Play("ShapeShake");
            textButton->SetText("Tiếp theo");
            LessonScene::Instance->EnableTouched(true);
        });
}

void TouchTheShapeGame::LeaveQuestion()
{
    LessonScene::Instance->EnableTouched(false);
    SceneObject* row = answers[indexCorrect];
    // Box, row, pictures and card go one after another, 0.5 s each, so GoOn runs after 2 s.
    const Timeline leave = Sequence()
                               .Then(MoveX(boxQuestion, questionPoint.x() - ShapeOffStage, Slide))
                               .Then(MoveX(row, HomeOf(row).x() - ShapeOffStage, Slide));
    Vanish(leave, indexCorrect).Then(ScaleX(shapes[indexCorrect], 0, Slide)).Call([this] { GoOn(); });
}
