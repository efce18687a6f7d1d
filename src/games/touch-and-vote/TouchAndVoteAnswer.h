// A row of touch and vote: an option with its letter, which the teacher marks for the children who voted for it and
// whose slider sets how many did. At the reveal it shows whether it was the right one.
#pragma once

#include "platform/Assets.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

class TouchAndVoteAnswer : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The part of the row that slides in and out.
    ZOR_FIELD(SceneObject*, panel)
    ZOR_FIELD(Label*, textValue)
    ZOR_FIELD(Label*, textName)
    ZOR_FIELD(Label*, textVoted)
    // Takes the colours of the vote and of the verdict.
    ZOR_FIELD(Graphic*, imageValue)
    ZOR_FIELD(Graphic*, imageBG)
    ZOR_FIELD(Graphic*, imageName)
    ZOR_FIELD(Graphic*, imageVoted)
    // Filled as far as the vote goes.
    ZOR_FIELD(Graphic*, imageMask)
    ZOR_FIELD(Slider*, slider)
    ZOR_FIELD(QString, slideSoundRef)
    ZOR_STATE(bool, selected, Selected)

public:
    static const QColor _colorDefault;
    static const QColor _colorDefault2;
    static const QColor _colorPicked;
    static const QColor _colorCorrect;
    static const QColor _colorWrong;
    // The most children that one row counts.
    static constexpr int MaxVotes = 50;

    void Create(const QString& value, const QColor& color);
    void SetIndex(int index);
    void SetCorrect() { _isCorrect = true; }
    // Marks or unmarks the row; nothing after the reveal.
    Q_INVOKABLE void ChangeSelection();
    void Show(double delay);
    void Hide(double delay);
    // Shows the verdict.
    void CheckAction();
    void Clear();

    bool IsUsed() const { return _isUsed; }
    bool IsCorrect() const { return _isCorrect; }

protected:
    void OnCreate() override;

private:
    void OnSliderMoved();
    void SetFill(double fill);
    // Where the slider of an unmarked row stays.
    void SetSliderValue(double value);

    AssetHandle<AudioClip> _slideSoundHandle;
    AudioClipPtr _slideSound;
    bool _isCorrect = false;
    bool _isAnswered = false;
    bool _isUsed = false;
    double _sliderValue = 0;
};
