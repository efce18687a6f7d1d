// Touch the shape: beside each answer row a shape card with a face. Touching a card greys its row without judging it;
// the reveal flips the wrong cards away and brings the right one forward, laughing.
#pragma once

#include "games/touch/TouchGame.h"
#include "platform/Picture.h"

class TouchTheShapeGame : public TouchGame
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, clipQuestionShowRef)
    ZOR_FIELD(QString, clipAnswerSlideRef)
    ZOR_FIELD(QString, clipAnswerShowRef)
    ZOR_FIELD(QString, clipAnswerClickRef)
    ZOR_FIELD(QString, clipShapeShowRef)
    ZOR_FIELD(QStringList, clipsConragRefs)
    ZOR_LIST(Animator, shapes)
    ZOR_LIST(Picture, shapeFaces)
    ZOR_LIST(Picture, shapeIcons)
    // Face 0 while a question runs, face 1 on the right card at the reveal.
    ZOR_FIELD(QStringList, faceSpriteRefs)
    ZOR_LIST(Graphic, answerBG)
    ZOR_LIST(Picture, answerShapes)

public:
    // The rows' colours by slot, and last the grey of a crossed-out row.
    static const std::array<QColor, 5> colorsAnswer;

    void LoadGameAssets() override;
    Q_INVOKABLE void OnClickedShape(int index);

protected:
    const QList<Animator*>& Figures() const override { return shapes; }
    QList<SceneObject*> MovingParts() const override;
    void BuildQuestion(const QuizData& question, const QStringList& options) override;
    void Reveal() override;
    void LeaveQuestion() override;
    void ResetLooks() override;

private:
    void RemoveWrongOptions(double delay);
    void ShowFace(int slot, int face);
    Timeline Flip(Animator* card, std::initializer_list<double> widths);
    // The face and the icon of a card grow and fade away together.
    Timeline Vanish(Timeline sequence, int slot);

    AudioClipPtr _clipQuestionShow;
    AudioClipPtr _clipAnswerSlide;
    AudioClipPtr _clipAnswerShow;
    AudioClipPtr _clipAnswerClick;
    AudioClipPtr _clipShapeShow;
    std::vector<AudioClipPtr> _clipsConrags;
    std::vector<SpritePtr> _faceSprites;
    QPointF questionPoint;
};
