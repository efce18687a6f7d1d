// Find the picture: a picture lies hidden under numbered pieces, each with a question. A right answer sends its piece
// flying off, and a right answer to the main question, what the picture shows, sends them all.
#pragma once

#include "games/find-picture/BoxSlice.h"
#include "games/frame/AnswerItem.h"
#include "games/frame/Game.h"
#include "games/frame/Questions.h"
#include "ui/UIElement.h"

// `r` is the right answer's position, counted from 1.
struct FindPictureQuestionJson : ChoiceJson
{
    // The hidden picture, given by the main question alone.
    QString image{};
};
BOOST_DESCRIBE_STRUCT(FindPictureQuestionJson, (ChoiceJson), (image))

struct FindPictureContainerJson
{
    std::vector<FindPictureQuestionJson> data{};
};
BOOST_DESCRIBE_STRUCT(FindPictureContainerJson, (), (data))

class FindPictureGame : public Game
{
    Q_OBJECT
    QML_ELEMENT
    // Holds the board and the picture, and moves them aside when answers show.
    ZOR_FIELD(SceneObject*, attachmentBoxSlice)
    ZOR_FIELD(BoxAnswer*, boxAnswerSubQuestion)
    ZOR_FIELD(BoxAnswer*, boxAnswerMainQuestion)
    // Over the whole game once the picture is found.
    ZOR_FIELD(SceneObject*, blocker)
    ZOR_FIELD(Label*, subQuestionLabel)
    ZOR_FIELD(Label*, mainQuestionLabel)
    ZOR_FIELD(Picture*, mainImagePicture)
    ZOR_FIELD(UIElement*, popupMainQuestion)
    ZOR_FIELD(QString, boxSliceRef)
    ZOR_FIELD(QString, soundClickRef)
    ZOR_FIELD(QString, soundRightRef)
    ZOR_FIELD(QString, soundWrongRef)

public:
    void StartView() override { StartGame(); }
    void StartGame();

    Q_INVOKABLE void ShowBoxMainAnswer();
    // The teacher's reveal: every piece flies off, the main question shows, and its right answer blinks.
    Q_INVOKABLE void QuickFinal();
    // Brings back the main question once the teacher has put it away. The second name is the same action.
    Q_INVOKABLE void ShowMainQuestionPopup();
    Q_INVOKABLE void ShowPopupMainQuestion() { ShowMainQuestionPopup(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    bool LoadQuestionData();
    void SetData(FindPictureContainerJson json);
    void ChooseSlice(const SliceInfo& sliceInfo);
    void Judge(BoxAnswer& box, const AnswerInfo& answer, const std::function<void()>& onRight);
    void ChooseAnswer(const AnswerInfo& answer);
    void ChooseMainAnswer(const AnswerInfo& answer);
    // Moves the picture to its place beside the answers, and slides the answers in.
    void ShowAnswers(BoxAnswer& box, const std::vector<AnswerInfo>& answers, const AnswerItem::ChooseHandler& onChoose);
    const FindPictureQuestion* MainQuestion() const;

    AssetHandle<AudioClip> _handleSoundClick;
    AssetHandle<AudioClip> _handleSoundRight;
    AssetHandle<AudioClip> _handleSoundWrong;
    AudioClipPtr _soundClick;
    AudioClipPtr _soundRight;
    AudioClipPtr _soundWrong;
    QPointer<BoxSlice> _boxSlice;
    std::optional<FindPictureContainerJson> _loadedData;
    std::vector<FindPictureQuestion> _questions;
    SliceInfo _choosedSlice;
    QPointF _cachedPosBoxSlice;
    QPointF _cachedPosBoxAnswer;
};
