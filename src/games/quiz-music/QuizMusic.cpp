/*
 * Sets up an audio quiz with questions and answers shuffled, and queues its assets with the click
 * sound first.
 */
#include "games/quiz-music/QuizMusic.h"

QuizMusic::QuizMusic()
    : AudioQuiz({.shufflesQuestions = true})
{
}

void QuizMusic::LoadGameAssets()
{
    Log::Info("Start load QUIZ_MUSIC game assets...");
    LoadAssetAsync(clickSoundRef, _clickSound);
    LoadAssetAsync(wrongSoundRefs, _wrongSounds);
    LoadAssetAsync(backgroundRefs, _background);
    LoadAssetAsync(typerSoundRef, _typerSound);
}
