// The picture quiz: the class hears a question and picks one of up to four pictures from the part's folder. The
// picture that is picked rightly, or revealed, grows over the grid from its own corner, and the third wrong pick on a
// question reveals it by itself.
#pragma once

#include "games/frame/AudioQuiz.h"
#include "ui/SpriteCollection.h"

// A cell of the grid: it shows the picture that the game has read under its answer's file name.
class PictureAnswerItem : public AnswerItem
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Picture*, image)

public:
    // Where the pictures are looked up. It must outlive the cell.
    void SetSprites(const SpriteCollection* sprites) { _sprites = sprites; }

protected:
    void ShowAnswer() override;

private:
    const SpriteCollection* _sprites = nullptr;
};

class QuizMNGame : public AudioQuiz
{
    Q_OBJECT
    QML_ELEMENT

public:
    QuizMNGame();

    void LoadGameAssets() override;
    void AutoChooseRightAnswer() override;

protected:
    void OnCreate() override;
    // Reads every picture of the part's questions, so that no cell waits for its file.
    void PreloadGame() override;
    void PickQuestion() override;
    Routine JudgeRight() override;
    Routine JudgeWrong() override;
    Routine Reveal() override;

private:
    // The cell grows over the grid. None does nothing.
    void Zoom(AnswerItem* item);

    SpriteCollection spriteCollection;
    int _countWrongs = 0;
};
