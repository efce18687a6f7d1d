// A counting quiz whose questions come with a sound from the part's folder. All other music is silent while it plays.
#pragma once

#include "games/frame/CountingQuiz.h"

class AudioQuiz : public CountingQuiz
{
    Q_OBJECT
    QML_ANONYMOUS
    // Plays the question's sound again, and is off while it plays.
    ZOR_FIELD(Button*, audioButton)

public:
    // Reads the questions early, so that their sounds load behind the title card and are not taken for part music.
    void PreloadGameData() override;
    void PrepareView() override { InitGame(false); }
    void StartView() override { InitGame(true); }
    void InitGame(bool isStart);

    // Does nothing when the question has no sound, or it has not loaded.
    Q_INVOKABLE void PlayAudioCurentQuestion();

protected:
    using CountingQuiz::CountingQuiz;

    void OnEnable() override;
    void OnDisable() override;
    // Readies what else the questions need, each time that InitGame finds some.
    virtual void PreloadGame() { }
    void PickQuestion() override;

private:
    Routine LoadQuestionAudio(QString path);
    void EndQuestionAudio();
    static void MuteSounds();

    // By full path. An entry has no clip while its file loads, and after that has failed.
    QHash<QString, AudioClipPtr> _audioQuestions;
    Task _audioEndRoutine;
    QMetaObject::Connection _partMusicWatch;
};
