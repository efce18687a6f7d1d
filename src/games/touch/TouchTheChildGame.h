// Touch the child: four classmates stand under the options, each holding the letter of one. A touched child is
// startled and its sign turns red; at the reveal the others drop away, the right child steps forward and hops, and the
// teacher shows its letter on her board.
#pragma once

#include "games/touch/TouchGame.h"

class TouchTheChildGame : public TouchGame
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, clipQuestionShowRef)
    ZOR_FIELD(QString, clipAnswerShowRef)
    ZOR_FIELD(QString, clipKidShowRef)
    ZOR_FIELD(QString, clipClickedRef)
    ZOR_FIELD(QStringList, clipsConragRefs)
    ZOR_LIST(Animator, kids)
    // What takes a child's colour: white while it waits, red once touched.
    ZOR_LIST(Graphic, kidColorImages)
    ZOR_LIST(Label, kidNameTexts)
    ZOR_FIELD(SceneObject*, resultImage)
    ZOR_FIELD(Label*, resultText)
    ZOR_FIELD(Animator*, teacherFace)

public:
    void LoadGameAssets() override;
    Q_INVOKABLE void OnClickedKid(int index);

protected:
    const QList<Animator*>& Figures() const override { return kids; }
    QList<SceneObject*> MovingParts() const override { return {resultImage, teacherFace, resultText}; }
    void BuildQuestion(const QuizData& question, const QStringList& options) override;
    void Reveal() override;
    void LeaveQuestion() override;
    void ResetLooks() override;

private:
    void RemoveWrongOptions(double delay);
    void Colour(int slot, bool touched);

    AudioClipPtr _clipQuestionShow;
    AudioClipPtr _clipAnswerShow;
    AudioClipPtr _clipKidShow;
    AudioClipPtr _clipClicked;
    std::vector<AudioClipPtr> _clipsConrags;
    QPointF kidPoint;
};
