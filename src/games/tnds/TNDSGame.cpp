/*
 * Loads the sounds and backgrounds of a counting quiz, then starts it if its questions load, or
 * moves the lesson on if they do not.
 */
#include "games/tnds/TNDSGame.h"

TNDSGame::TNDSGame()
    : CountingQuiz({.honoursRightLast = true})
{
    _tapSoundOnKeys = false;
}

void TNDSGame::LoadGameAssets()
{
    Log::Info("Start load TNDS game assets...");
    LoadAssetAsync(typerSoundRef, _typerSound);
    LoadAssetAsync(backgroundRefs, _background);
    LoadAssetAsync(wrongSoundRefs, _wrongSounds);
    LoadAssetAsync(rightSoundRefs, _rightSounds);
    LoadAssetAsync(clickSoundRef, _clickSound);
}

void TNDSGame::InitGame()
{
    if (LoadQuestions(container))
        StartGame();
    else
        NextPart();
}
