// A quiz in which the class picks until it finds the right answer, both kinds of pick are counted, and the teacher's
// main button reveals the answer.
#pragma once

#include "games/frame/AnswerItem.h"
#include "games/frame/QuizGame.h"

class CountingQuiz : public QuizGame
{
    Q_OBJECT
    QML_ANONYMOUS
    ZOR_FIELD(BoxAnswer*, boxAnswer)
    ZOR_FIELD(Button*, skipButton)
    ZOR_FIELD(Label*, wrongLabel)
    ZOR_FIELD(Label*, rightLabel)
    ZOR_FIELD(QStringList, wrongSoundRefs)
    ZOR_FIELD(QStringList, backgroundRefs)
    ZOR_FIELD(SceneObject*, endGame)
    ZOR_FIELD(Picture*, image)

public:
    void NextPart() override;
    // The main button: reveals the right answer, and on the end panel moves the lesson on.
    Q_INVOKABLE virtual void AutoChooseRightAnswer();

protected:
    // In seconds: the clock and the blink of the answer buttons.
    static constexpr double JudgeDelay = 2;
    static constexpr double BlinkTime = 3;

    explicit CountingQuiz(QuestionContainer::Rules rules)
        : container(rules)
    {
    }

    void OnCreate() override { _revealText = skipButton->Text(); }
    void OnEnable() override;
    void OnDisable() override;

    void StartGame();
    // There must be a question left.
    virtual void PickQuestion();
    // Each starts with the main button off. The first two also start under the blocker, and a right pick or a reveal
    // with the answers locked.
    virtual Routine JudgeRight();
    virtual Routine JudgeWrong();
    virtual Routine Reveal();

    void CountRight();
    void CountWrong();
    // Lets the answer's blink finish, takes the blocker away, and after a pause shows the next question.
    Routine MoveOn();
    void ShowEnd();
    bool IsLastQuestion() const { return container.Questions().empty(); }

    QuestionContainer container;
    Question _currentQuestion;
    std::vector<AudioClipPtr> _wrongSounds;
    std::vector<SpritePtr> _background;
    // Seconds from a question's arrival until the main button is on again.
    double _mainButtonDelay = 2;

private:
    void ChooseAnswer(const AnswerInfo& answer);
    void HoldMainButton();

    QString _revealText;
    Task _enableMainButton;
    int _intRights = 0;
    int _intWrongs = 0;
};
