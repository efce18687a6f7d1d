// Touch and vote: the class votes on a question, the teacher marks each option's votes, and a countdown reveals the
// right one while a smiling sun hops. It also plays every part whose type no other game claims.
#pragma once

#include "games/frame/Game.h"
#include "games/frame/QuizPlay.h"
#include "games/touch-and-vote/TouchAndVoteAnswer.h"
#include "platform/Picture.h"
#include "ui/controls/Button.h"

class TouchAndVote : public Game
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Picture*, image)
    ZOR_FIELD(QStringList, backgroundRefs)
    ZOR_FIELD(Graphic*, imageQuestion)
    ZOR_FIELD(Graphic*, imageAnswers)
    // Holds the rows, and lays them out.
    ZOR_FIELD(QQuickItem*, answerRows)
    ZOR_FIELD(Graphic*, imageButtonBorder)
    ZOR_FIELD(Graphic*, imageButton)
    ZOR_FIELD(Label*, textQuestion)
    ZOR_FIELD(Button*, textButtonNext)
    ZOR_FIELD(QQmlComponent*, answerItem)
    // The countdown's tick, then the reveal.
    ZOR_FIELD(QStringList, audioClipRefs)
    ZOR_FIELD(Label*, textCountdown)
    ZOR_FIELD(SceneObject*, smileImage)
    // How many rows the question has, for the layout to share out its room.
    ZOR_STATE(int, rowCount, RowCount)

public:
    static const std::array<QColor, 5> colorsBtn;
    static const std::array<QColor, 5> colorsBod;

    TouchAndVote() { canControl = false; }

    void LoadGameAssets() override { LoadAssetsAsync(); }
    void LoadAssetsAsync();
    void StartView() override;
    Q_INVOKABLE void AnswerClicked();
    Q_INVOKABLE static void PlayEffect();

    const QList<TouchAndVoteAnswer*>& AnswerItems() const { return answerItems; }
    QColor ColorButton() const { return colorButton; }
    QColor ColorBorder() const { return colorBorder; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowQuestion();
    TouchAndVoteAnswer* FreeRow();
    void Reveal();
    void NextQuestion();

    std::vector<SpritePtr> _background;
    std::vector<AudioClipPtr> _audioClips;
    std::optional<QuizPlay> _loadedData;
    QList<TouchAndVoteAnswer*> answerItems;
    QList<TouchAndVoteAnswer*> answerItemPool;
    int indexQuestion = 0;
    bool isAnswered = false;
    QColor colorButton;
    QColor colorBorder;
};
