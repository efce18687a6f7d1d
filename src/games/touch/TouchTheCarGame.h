// Touch the car: up to four cars drive in, each carrying the letter of an option. Touching a car judges it: a wrong
// car reverses out, and the right one, or the third touch, brings the right car forward to celebrate before it
// drives off down the road.
#pragma once

#include "games/touch/TouchGame.h"
#include "platform/Picture.h"

class TouchTheCarGame : public TouchGame
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, clipCorrectRef)
    ZOR_FIELD(QString, clipSlideUpRef)
    ZOR_FIELD(QString, clipSlideDownRef)
    ZOR_FIELD(QString, clipDingRef)
    ZOR_FIELD(QString, clipTrumpetRef)
    ZOR_FIELD(QStringList, clipWrongRefs)
    ZOR_FIELD(SceneObject*, road)
    ZOR_LIST(Animator, cars)
    ZOR_LIST(Picture, carColorImages)
    ZOR_FIELD(QStringList, _carColorSpriteRefs)

public:
    static const QColor colorDefault;
    static const QColor colorCorrect;
    static const QColor colorWrong;

    void LoadGameAssets() override;
    Q_INVOKABLE void OnClickedCar(int index);

    int CountChoose() const { return countChoose; }

protected:
    const QList<Animator*>& Figures() const override { return cars; }
    QList<SceneObject*> MovingParts() const override { return {road}; }
    void BuildQuestion(const QuizData& question, const QStringList& options) override;
    void Reveal() override;
    void LeaveQuestion() override;
    void ResetLooks() override;

private:
    // The rows are the answers' own pictures, and take the colours.
    Graphic* Row(int slot) const { return qobject_cast<Graphic*>(answers.value(slot)); }
    void SendBack(int slot, double delay);
    void SendWrongCarsBack(double delay);

    AudioClipPtr _clipCorrect;
    AudioClipPtr _clipSlideUp;
    AudioClipPtr _clipSlideDown;
    AudioClipPtr _clipDing;
    AudioClipPtr _clipTrumpet;
    std::vector<AudioClipPtr> _clipWrongs;
    std::vector<SpritePtr> _carColorSprites;
    int countChoose = 0;
};
