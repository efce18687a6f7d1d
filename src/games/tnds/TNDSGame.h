// The right-and-wrong quiz: the class picks until it finds the right answer, and both kinds of pick are counted.
#pragma once

#include "games/frame/CountingQuiz.h"

class TNDSGame : public CountingQuiz
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QStringList, rightSoundRefs)

public:
    TNDSGame();

    void LoadGameAssets() override;
    void StartView() override { InitGame(); }
    void InitGame();

private:
    std::vector<AudioClipPtr> _rightSounds;
};
