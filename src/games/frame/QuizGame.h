// What the five quizzes share: a question that is typed in to a looping sound, a click for a pick, and a question file.
#pragma once

#include "games/frame/Game.h"
#include "games/frame/Questions.h"
#include "ui/controls/Label.h"

class QuizGame : public Game
{
    Q_OBJECT
    QML_ANONYMOUS
    ZOR_FIELD(Label*, mainQuestionLabel)
    ZOR_FIELD(QString, clickSoundRef)
    ZOR_FIELD(QString, typerSoundRef)

public:
    // The first call only makes the player; the sound is heard from the second on.
    Q_INVOKABLE void StartTyperSound();
    Q_INVOKABLE void StopTyperSound();

Q_SIGNALS:
    // A question has been put on the label, even one with the same words as the last.
    void questionShown();

protected:
    // Fills the store from the part's question file, or empties it. False when there is nothing to play.
    static bool LoadQuestions(QuestionContainer& container);
    void ShowQuestion(const QString& text);
    // Gives the background music and the part's music their volume back.
    static void UnmuteSounds();

    void OnDisable() override { StopTyperSound(); }

    AudioClipPtr _clickSound;
    AudioClipPtr _typerSound;
    std::optional<AudioSource> _sourceTyper;
};
