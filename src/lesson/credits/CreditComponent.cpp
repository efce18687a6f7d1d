/*
 * Runs the credits card: its entrance, the names and background shown on it, and the star rating
 * with a comment. Enabling the card fills in the names while the background loads in a routine;
 * disabling it lets the picture go. Stars set _rating, which SendRating checks together with the
 * comment, posts, and clears once the server has accepted it.
 */
#include "lesson/credits/CreditComponent.h"

#include "data/Repositories.h"
#include "lesson/LessonScene.h"
#include "net/AssetUtil.h"
#include "net/HttpUtil.h"
#include "net/ServerRecords.h"
#include "services/AppManager.h"
#include "services/StudyManager.h"
#include "services/ToastManager.h"

namespace {

constexpr double EntranceTime = 1;
constexpr double EntranceDistortion = 2;
constexpr int RatingAccepted = 200;

QString NameOrDash(const auto& record)
{
    return record ? record->name : "-";
}

} // namespace

void RatingStar::SetActive(bool filled)
{
    active = filled;
    UpdateUI();
}

// Exactly one of the two pictures is active at a time, so the star keeps its place whether filled
// or empty.
void RatingStar::UpdateUI()
{
    filledStar->SetActive(active);
    emptyStar->SetActive(!active);
}

void CreditAnimation::OnEnable()
{
    // One entrance at a time, whichever card it belongs to.
    static Task entrance;
    const auto animate = [this](const char* name, double from, double to) {
        // The start value is set at once, before the sequence takes its first step, so the card
        // does not flash up in its finished state.
        mat->setProperty(name, from);
        return Value(from, to, EntranceTime, [this, name](double value) { mat->setProperty(name, value); });
    };
    entrance.Stop();
    entrance = Sequence().Then(animate("_DistortAmount", EntranceDistortion, 0)).With(animate("_Alpha", 0, 1));
}

void CreditComponent::OnEnable()
{
    StartRoutine(LoadBackground(LessonScene::GetCreditFilePath()));
    ShowNames();
}

void CreditComponent::OnDisable()
{
    // The image drops the sprite before the handle that may hold it is released.
    backgroundImage->SetSprite(nullptr);
    _bgHandle.Release();
    // The answer to a rating that is under way will not be read.
    sendButton->setEnabled(true);
}

void CreditComponent::ShowNames()
{
    AppManager& app = *AppManager::Instance;
    // Without a user an empty record is used, so the name labels turn blank instead of a null
    // being read.
    const ZORUser user = app.GetUser() ? *app.GetUser() : ZORUser();
    const Lesson* lesson = StudyManager::Instance->Lesson();
    teacherName->SetText(user.name);
    className->SetText(user.class_name);
    lessonName->SetText(lesson ? lesson->name : QString());
    completesLessons->SetText(
        QString::number(app.GetLearnedLesson() ? app.GetLearnedLesson()->lessons.size() : 0) + " bài học");

    // Each lookup needs the id from the one before. An unknown school therefore leaves district
    // and province as dashes too.
    const auto school = SchoolRepository::Instance().FindOneById(user.school_id);
    const auto district = school ? DistrictRepository::Instance().FindOneById(school->district_id) : std::nullopt;
    const auto province = district ? ProvinceRepository::Instance().FindOneById(district->province_id) : std::nullopt;
    departmentEducation->SetText(NameOrDash(province));
    divisionEducation->SetText(NameOrDash(district));
    centerName1->SetText(NameOrDash(school));
    grade->SetText(NameOrDash(GradeRepository::Instance().FindOneById(user.grade_id)));
}

Routine CreditComponent::LoadBackground(QString path)
{
    static const QRegularExpression picture("\\.(jpg|jpeg|png)$", QRegularExpression::CaseInsensitiveOption);
    if (path.isEmpty()) {
        // The handle is a member because the picture must stay loaded after this routine ends;
        // OnDisable releases it.
        _bgHandle = Assets::Load<Sprite>(bgImageAssetRef);
        co_await _bgHandle;
        if (_bgHandle.Succeeded())
            backgroundImage->SetSprite(_bgHandle.Result());
    } else if (path.contains(picture)) {
        AssetUtil::SpriteLoader loader(path);
        co_await loader;
        if (!loader.Result.Error)
            backgroundImage->SetSprite(loader.Sprite());
    }
}

// Touching the highest filled star takes the rating back.
void CreditComponent::OnStarClick(int index)
{
    // Star indexes start at 0: touching index 2 gives 3 stars, and touching it again at a rating
    // of 3 gives 0.
    SetRating(_rating == index + 1 ? 0 : index + 1);
}

void CreditComponent::SetRating(int rating)
{
    _rating = rating;
    for (RatingStar* star : std::as_const(stars))
        star->SetActive(star->index < rating);
}

Routine CreditComponent::SendRating()
{
    // The disabled button doubles as the sign that a rating is on its way, so a second call sends
    // nothing.
    if (!sendButton->isEnabled())
        co_return;
    const QString comment = StringUtil::SmartTrim(commnentInput->Text());
    // Both a star and a comment are required; when both are missing, the message asks for the
    // stars.
    if (_rating == 0 || StringUtil::IsNullOrEmpty(comment)) {
        ToastManager::Instance->Show(
            _rating == 0 ? "Hãy số sao đánh giá chất lượng bài học." : "Hãy nhập nội dung phản hồi bài học.");
        co_return;
    }

    sendButton->setEnabled(false);
    const Lesson* lesson = StudyManager::Instance->Lesson();
    const ZORUser* user = AppManager::Instance->GetUser();
    // The values are gathered before the wait, so the request does not depend on the lesson or
    // user staying loaded. Id 0 and an empty email stand for none.
    const LessonRatingData rating{lesson ? lesson->id : 0, _rating, user ? user->email : "", comment};
    const HttpUtil::SendRequestOptions options{.Method = HttpUtil::HttpMethod::POST, .Data = rating};
    HttpUtil::RequestWaiter<LessonRatingResponse> request("/rating", options);
    co_await request;
    sendButton->setEnabled(true);

    const auto& answer = request.ResponseData();
    if (!answer || request.Result.Error) {
        ToastManager::Instance->Show("Xảy ra lỗi khi gửi phản hồi, vui lòng kiểm tra kết nối.");
        co_return;
    }
    if (!StringUtil::IsNullOrEmpty(answer->message))
        ToastManager::Instance->Show(answer->message);
    // Only an accepted rating clears the form. After an error or another status the text and stars
    // stay, ready to be sent again.
    if (answer->status == RatingAccepted) {
        commnentInput->SetText({});
        ClearRating();
    }
}
