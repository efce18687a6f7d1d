// What the three touch games share: a question with up to four options, each an answer row beside a figure that the
// class can touch. The teacher's button first reveals the right option, then goes on; after the last question the
// lesson moves on. Each game says how its question arrives, how a touch looks, and how the answer is shown.
#pragma once

#include "games/frame/Animator.h"
#include "games/frame/Game.h"
#include "games/frame/QuizPlay.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

class TouchGame : public Game
{
    Q_OBJECT
    QML_ANONYMOUS
    ZOR_FIELD(SceneObject*, boxQuestion)
    ZOR_FIELD(Label*, textQuestion)
    // The teacher's button, whose words change from the reveal to going on.
    ZOR_FIELD(Button*, textButton)
    // Four of each, by slot.
    ZOR_LIST(SceneObject, answers)
    ZOR_LIST(Label, textAnswers)

public:
    // A question never has more options than this.
    static constexpr int Slots = 4;

    void StartView() override;
    // The first press reveals the right option, the second goes on.
    Q_INVOKABLE void AnswerClicked();
    // As the first press.
    Q_INVOKABLE void OnAnswered();
    Q_INVOKABLE static void PlayEffect();

    int IndexCorrect() const { return indexCorrect; }
    int OptionCount() const { return _optionCount; }
    bool IsAnswered() const { return isAnswered; }

protected:
    // In seconds: most slides, and the pause between one figure leaving and the next.
    static constexpr double Slide = 0.5;
    static constexpr double RemoveStagger = 0.35;

    TouchGame();

    // The figures that the class touches, by slot.
    virtual const QList<Animator*>& Figures() const = 0;
    // Everything that moves, besides the box, the rows and the figures.
    virtual QList<SceneObject*> MovingParts() const { return {}; }
    // Each starts with touch blocked.
    virtual void BuildQuestion(const QuizData& question, const QStringList& options) = 0;
    virtual void Reveal() = 0;
    // Ends by calling GoOn().
    virtual void LeaveQuestion() = 0;
    // Puts what the game draws back as a fresh question finds it.
    virtual void ResetLooks() { }

    // Lists of parts of any kind as one.
    template <class... T>
    static QList<SceneObject*> Parts(const QList<T*>&... lists)
    {
        QList<SceneObject*> parts;
        (parts.append(QList<SceneObject*>(lists.begin(), lists.end())), ...);
        return parts;
    }

    // Where the layout put an object, before anything moved it.
    QPointF HomeOf(const SceneObject* object) const;
    // Shows the slots that hold an option, and hides the others so that they take no touches.
    void ShowSlots();
    // The options' slots other than the right one, in order.
    QList<int> WrongSlots() const;
    // Takes the wrong options away one after another: each figure after `delay` and a stagger for each one before
    // it, and its row a stagger later. `remove` gets the slot, the figure's start and the row's.
    void RemoveEachWrongOption(double delay, const std::function<void(int, double, double)>& remove) const;
    // Whether a touch on this figure still counts, and if so, crosses it out.
    bool TakeTouch(int index);
    void GoOn();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The slots touched in this question.
    QList<int> removed;
    std::optional<QuizPlay> loadedData;
    int indexQuestion = 0;
    bool isAnswered = false;
    int indexCorrect = 0;

private:
    struct Home
    {
        QPointer<SceneObject> object;
        QPointF position;
        QPointF scale;
        double opacity = 1;
    };

    // Orders the options: the wrong ones shuffled, at most three, and the right one at random or last.
    QStringList Options(const QuizData& question);
    void ShowQuestion();
    void PutEverythingHome();

    std::vector<Home> _homes;
    int _optionCount = 0;
};
