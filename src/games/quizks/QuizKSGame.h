// The scored quiz: one pick for each question, which the teacher may skip, two running tallies, and a rank at the end.
#pragma once

#include "games/frame/AnswerItem.h"
#include "games/frame/QuizGame.h"

class QuizKSGame : public QuizGame
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(BoxAnswer*, boxAnswer)
    ZOR_FIELD(Label*, completeCountLabel)
    ZOR_FIELD(Label*, completePercentLabel)
    ZOR_FIELD(Label*, resultCountLabel)
    ZOR_FIELD(Label*, resultPercentLabel)
    ZOR_FIELD(Label*, leftQuestionLabel)
    ZOR_FIELD(Label*, textRankLabel)
    ZOR_FIELD(SceneObject*, endGame)
    // The main button and its face, which takes one of the two colours.
    ZOR_FIELD(Button*, skipButton)
    ZOR_FIELD(Graphic*, btnSkipColor)
    ZOR_FIELD(QColor, defaultColor)
    ZOR_FIELD(QColor, endColor)
    ZOR_FIELD(Picture*, rank)
    // By rank, from 0 to 3.
    ZOR_FIELD(QStringList, strRank)
    ZOR_FIELD(QStringList, rightSoundRefs)
    ZOR_FIELD(QStringList, wrongSoundRefs)
    ZOR_FIELD(QStringList, rankSpriteRefs)
    // The rank that the end panel shows, for the layout's stars.
    ZOR_STATE(int, rankLevel, RankLevel)

public:
    QuizKSGame();

    void LoadGameAssets() override;
    void PrepareView() override { LoadData(); }
    void StartView() override { InitGame(); }
    void LoadData();
    void InitGame();

    // The main button: passes the question, and on the end panel moves the lesson on.
    Q_INVOKABLE void SkipQuestion();
    void NextQuestion();

    // 3 from four fifths right, 2 from 65 in a hundred, 1 from a half.
    static int RankOf(int rights, int total);
    // The integer part of the share, in single precision.
    static int PercentOf(int count, int total);

private:
    void StartGame();
    void PickQuestion();
    void ChooseAnswer(const AnswerInfo& answer);
    Routine Judge(bool right);
    void UpdateCompletion();
    void UpdateResult();
    void EndGameMethod();
    void SetMainButton(bool enabled);

    QuestionContainer container;
    std::optional<QuestionContainerJson> _loadedData;
    std::vector<AudioClipPtr> _rightSounds;
    std::vector<AudioClipPtr> _wrongSounds;
    std::vector<SpritePtr> _rankFrames;
    int _intRight = 0;
    int _skipCount = 0;
};
