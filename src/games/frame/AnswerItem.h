// One answer button of a choice game. It reports a tap to its game at once, runs a two-second clock, and then blinks
// right or wrong. What the choice counts for, and when taps are allowed, is the game's and the box's business.
#pragma once

#include "games/frame/Questions.h"
#include "platform/Assets.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

class AnswerItem : public Button
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Look { Default, Right, Wrong };
    Q_ENUM(Look)
    using ChooseHandler = std::function<void(const AnswerInfo&)>;

    // Which of its three colours it shows, for the layout's tick, cross and gradients.
    ZOR_STATE(Look, look, CurrentLook, Default)
    ZOR_STATE(int, index, Index)
    // Each of these five may be absent.
    ZOR_FIELD(Label*, contentLabel)
    ZOR_FIELD(Label*, bulletLabel)
    ZOR_FIELD(Graphic*, targetColor)
    ZOR_FIELD(Graphic*, clock)
    // What slides in when the box plays its entrance.
    ZOR_FIELD(SceneObject*, move)
    ZOR_FIELD(QColor, defaultColor)
    ZOR_FIELD(QColor, rightColor)
    ZOR_FIELD(QColor, wrongColor)
    // The answer's text is steel blue on the default colour, and white on the other two.
    ZOR_FIELD(bool, recolorsText)
    // The sounds of a right blink.
    ZOR_FIELD(QStringList, soundRefs)

    // Ends whatever the button was still doing for its last answer.
    void SetData(int index, const AnswerInfo& data, ChooseHandler onChoose);
    const AnswerInfo& Data() const { return _data; }
    void ResetBegin();
    void SetColor(Look look);
    // A locked button ignores taps until its next SetData.
    void Lock() { _locked = true; }

    Q_INVOKABLE void ExecuteFirst();
    void Choose();
    // The blink with which a game reveals this answer.
    void ChooseRight();

protected:
    virtual void ShowAnswer();
    void OnStart() override { WhileAlive().StartRoutine(LoadAssets()); }

private:
    Routine LoadAssets();
    Routine ChooseDelay();
    void Blink(Look flash, Look last);
    void PlayRightSound() const;

    AnswerInfo _data;
    ChooseHandler _onChoose;
    std::vector<AudioClipPtr> _sounds;
    bool _locked = false;
};

// Holds a question's answer buttons, and the cover that the game puts over them while it judges.
class BoxAnswer : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_LIST(AnswerItem, items)
    ZOR_FIELD(SceneObject*, blocker)
    // The buttons slide and fade in one after another.
    ZOR_FIELD(bool, slidesIn, true)

public:
    // Buttons beyond the answers are hidden.
    void SetData(const std::vector<AnswerInfo>& answerInfos, const AnswerItem::ChooseHandler& onChoose);
    // The question is settled: taps do nothing until the next SetData, cover or no cover.
    void Lock();
    // The first shown button with a right answer, or none.
    AnswerItem* RightItem() const;

protected:
    virtual void PlayEntrance(AnswerItem& item);
};
