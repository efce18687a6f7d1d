// The credits card: who took the lesson and where, on the picture of their grade or school level, and the form with
// which the teacher rates it.
#pragma once

#include "platform/Assets.h"
#include "ui/controls/Button.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"

// Pairs a school level with a background, for a card template that wants one for each.
struct SchoolLevelAndSprite
{
    int school_level = 0;
    AssetRef bgRef{};
    SpritePtr bg{};
};

class RatingStar : public UIButton
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(SceneObject*, filledStar)
    ZOR_FIELD(SceneObject*, emptyStar)
    ZOR_FIELD(bool, active)
    // 0 for the first star.
    ZOR_FIELD(int, index)

public:
    // Fills or empties the star. Unlike a scene object's own, it never hides it.
    void SetActive(bool filled);
    void UpdateUI();
    Q_INVOKABLE void OnClick() { Q_EMIT onClick(index); }

Q_SIGNALS:
    void onClick(int index);

protected:
    void OnEnable() override { UpdateUI(); }
};

// Brings the card in. `mat` has the numbers `_DistortAmount` and `_Alpha`, and the layout decides what they do.
class CreditAnimation : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QObject*, mat)

protected:
    void OnEnable() override;
};

class CreditComponent : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The province, the district and the school.
    ZOR_FIELD(Label*, departmentEducation)
    ZOR_FIELD(Label*, divisionEducation)
    ZOR_FIELD(Label*, centerName1)
    ZOR_FIELD(Label*, teacherName)
    ZOR_FIELD(Label*, grade)
    ZOR_FIELD(Label*, className)
    ZOR_FIELD(Label*, completesLessons)
    ZOR_FIELD(Label*, lessonName)
    ZOR_FIELD(InputField*, commnentInput)
    ZOR_LIST(RatingStar, stars)
    ZOR_FIELD(Button*, sendButton)
    ZOR_FIELD(Picture*, backgroundImage)
    // For a lesson whose grade or school level has no picture of its own.
    ZOR_FIELD(QString, bgImageAssetRef)

public:
    Q_INVOKABLE void OnStarClick(int index);
    Q_INVOKABLE void OnSendClick() { StartRoutine(SendRating()); }
    void ClearRating() { SetRating(0); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNames();
    Routine LoadBackground(QString path);
    void SetRating(int rating);
    Routine SendRating();

    AssetHandle<Sprite> _bgHandle;
    // The number of stars chosen.
    int _rating = 0;
};
