// The fixture of the quizzes whose questions come with a sound: what the class would see and hear of them.
#pragma once

#include "games/frame/AudioQuiz.h"
#include "services/AudioManager.h"
#include "support/LessonTest.h"

template <class Quiz>
class AudioQuizTest : public LessonTest
{
protected:
    static Quiz& Game() { return *Find<Quiz>(); }

    // The shown button of that answer, or none.
    static AnswerItem* Answer(const QString& answer)
    {
        for (AnswerItem* item : std::as_const(Game().boxAnswer->items)) {
            if (item->IsActive() && item->Data().answer == answer)
                return item;
        }
        return nullptr;
    }
    static AnswerItem* RightAnswer() { return Game().boxAnswer->RightItem(); }
    // The wrong answers in the order of their buttons, passing over `skip` of them.
    static AnswerItem* WrongAnswer(int skip = 0)
    {
        for (AnswerItem* item : std::as_const(Game().boxAnswer->items)) {
            if (item->IsActive() && !item->Data().isCorrect && skip-- == 0)
                return item;
        }
        return nullptr;
    }

    static bool CanPressMain() { return FindItem("skipButton")->isEnabled(); }
    static bool IsBlocked() { return Game().boxAnswer->blocker->IsActive(); }
    static QString Question() { return TextOf("mainQuestionLabel"); }
    static const AudioSource* QuestionChannel() { return AudioManager::Instance->MusicChannel(2); }
    static bool QuestionSounds() { return QuestionChannel() && QuestionChannel()->IsPlaying(); }

    // Goes home, to describe and play another package.
    void StartAgain()
    {
        Scene().GoToHomeScreen();
        Settle();
        parts.clear();
        package.clear();
    }
};
