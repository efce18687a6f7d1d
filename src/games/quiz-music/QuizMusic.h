// The music quiz: the class hears a tune or a sound from the part's folder and picks its answer from up to four,
// lettered A to D. It plays like the right-and-wrong quiz, in an order of its own.
#pragma once

#include "games/frame/AudioQuiz.h"

class QuizMusic : public AudioQuiz
{
    Q_OBJECT
    QML_ELEMENT

public:
    QuizMusic();

    void LoadGameAssets() override;
};
