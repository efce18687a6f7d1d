// The right-and-wrong quiz: the class picks until it finds the right answer, and both kinds of pick are counted.
#pragma once

#include "games/frame/AnswerItem.h"
#include "games/frame/QuizGame.h"

class TNDSGame : public QuizGame
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(BoxAnswer*, boxAnswer)
    ZOR_FIELD(Button*, skipButton)
    ZOR_FIELD(Label*, wrongLabel)
    ZOR_FIELD(Label*, rightLabel)
    ZOR_FIELD(QStringList, rightSoundRefs)
    ZOR_FIELD(QStringList, wrongSoundRefs)
    ZOR_FIELD(QStringList, backgroundRefs)
    ZOR_FIELD(SceneObject*, endGame)
    ZOR_FIELD(Picture*, image)

public:
    TNDSGame() { _tapSoundOnKeys = false; }

    void LoadGameAssets() override;
    void StartView() override { InitGame(); }
    void InitGame();
    void NextPart() override;
    // The main button: reveals the right answer, and on the end panel moves the lesson on.
    Q_INVOKABLE void AutoChooseRightAnswer();

protected:
    void OnCreate() override { _revealText = skipButton->Text(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartGame();
    void PickQuestion();
    void ChooseAnswer(const AnswerInfo& answer);
    Routine JudgeRight();
    Routine JudgeWrong();
    Routine Reveal();
    void ShowEnd();

    QuestionContainer container{{.honoursRightLast = true}};
    std::vector<AudioClipPtr> _rightSounds;
    std::vector<AudioClipPtr> _wrongSounds;
    std::vector<SpritePtr> _background;
    QString _revealText;
    Task _enableMainButton;
    int _intRights = 0;
    int _intWrongs = 0;
};
