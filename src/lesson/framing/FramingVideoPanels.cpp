/*
 * Enabling a screen picks its video: a downloaded file goes to the player by URL, otherwise a
 * built-in clip is loaded in a routine and handed over. Both ways lead to Prepare, and the
 * player's signals drive the rest: a prepared video is started in the screen's own way, and a
 * failed one falls back from download to clip and then to OnCannotPlay. The begin screen also runs
 * label entrances from a table by grade, and the outro counts down to the credits from its video's
 * length.
 */
#include "lesson/framing/FramingVideoPanels.h"

#include "core/AppConstants.h"
#include "lesson/LessonScene.h"
#include "platform/Stores.h"
#include "services/AudioManager.h"
#include "services/StudyManager.h"

namespace {

// One scene unit of the begin screen's table, in layout units from the screen's centre.
constexpr double SceneUnit = 100;

// How one of the begin screen's labels makes its entrance.
struct Entrance
{
    Qt::Alignment alignment = Qt::AlignCenter;
    QColor color{120, 120, 120};
    double alpha = 0;
    // In scene units, unless `local`.
    QPointF start;
    bool local = false;
    double delay = 2.25;
    // One coordinate moves, in the units of `start`.
    std::optional<double> toX{};
    std::optional<double> toY{};
    double moveTime = 0.5;
    // Fades in when `alpha` is 0.
    double fadeTime = 0.5;
    // Else the layout's.
    std::optional<QSizeF> size{};
};

struct BeginRow
{
    Entrance number;
    Entrance name;
};

constexpr QColor Grey{120, 120, 120};
constexpr QColor White{255, 255, 255};
constexpr QColor Yellow{255, 255, 0};
constexpr QColor Red{255, 67, 67};

// A field that a row does not name keeps the default from Entrance. The number of grade 4, for
// example, waits 2.25 seconds, then moves from 1.5 to -0.25 scene units (150 to -25 in the layout)
// in half a second while it fades in. An index without a case, such as 5 or 6, takes the default
// row.
BeginRow RowOf(int grade)
{
    switch (grade) {
    case 0:
        return {{.color = {45, 148, 40}, .start = {2, -0.2}, .delay = 1.75, .fadeTime = 1},
            {.alignment = Qt::AlignTop | Qt::AlignHCenter,
                .color = {255, 100, 153},
                .start = {2, -2.8},
                .fadeTime = 1,
                .size = QSizeF(800, 300)}};
    case 1:
        // The name starts visible at x -2000 and slides to 0 within a second, with no fade because
        // its alpha is already 1.
        return {{.alignment = Qt::AlignVCenter | Qt::AlignLeft, .start = {0, -2.5}, .delay = 1.5, .fadeTime = 1},
            {.color = {179, 109, 243}, .alpha = 1, .start = {-20, -3.7}, .delay = 1.5, .toX = 0, .moveTime = 1}};
    case 2:
        return {{.start = {0, -2}, .delay = 2.5, .fadeTime = 1},
            {.color = {255, 116, 170}, .start = {0, -3.2}, .delay = 3, .fadeTime = 1}};
    case 3:
        return {{.alpha = 1, .start = {0, -7}, .toY = -2},
            {.color = {88, 160, 252}, .alpha = 1, .start = {0, -10.2}, .delay = 2.5, .toY = -3.2}};
    case 4:
        return {{.color = White, .start = {0, 1.5}, .toY = -0.25},
            {.color = White, .start = {0, 0.5}, .delay = 2.5, .toY = -1.6}};
    case 7:
        return {{.color = Yellow, .start = {0, 1.8}, .toY = 0.1}, {.color = White, .start = {0, -3.2}, .toY = -1.3}};
    case 8:
        return {{.start = {213, 60}, .local = true, .toY = 99, .moveTime = 0.25},
            {.color = Red, .start = {213, -100}, .local = true, .toY = -41, .moveTime = 0.25}};
    case 9:
        return {{.start = {0, 1.8}, .toY = 0.1}, {.color = White, .start = {0, -3.2}, .toY = -1.3}};
    case 10:
    case 11:
        return {
            {.color = grade == 10 ? Yellow : Grey, .start = {0, -225}, .local = true, .toY = -325, .moveTime = 0.25},
            {.color = grade == 10 ? White : Red, .start = {0, -450}, .local = true, .toY = -425, .moveTime = 0.25}};
    default:
        return {{.start = {0, 1.8}, .toY = 0.1}, {.color = Red, .start = {0, -3.2}, .toY = -1.3}};
    }
}

// Puts the label in its starting state at once, then builds the timeline that brings it in. The
// caller keeps the returned task so that it can stop the entrance.
Task Enter(Scope& owner, Label* label, const Entrance& entrance, QSizeF layoutSize)
{
    // A start of {2, -0.2} becomes {200, -20}, while a local {213, 60} is used as it stands. The
    // same factor must apply to toX and toY, or the label would move to a place in other units.
    const double unit = entrance.local ? 1 : SceneUnit;
    label->setSize(entrance.size.value_or(layoutSize));
    label->SetAlignment(int(entrance.alignment));
    label->SetColor(entrance.color);
    label->setOpacity(entrance.alpha);
    label->SetLocalPosition(entrance.start * unit);

    Timeline timeline = owner.Sequence().Wait(entrance.delay);
    bool first = true;
    // The first tween follows the wait and a later one runs beside it, so a move and a fade start
    // together. Chaining them all with Then would hold the fade back until the move was over.
    const auto add = [&](Tween tween) {
        timeline = first ? timeline.Then(std::move(tween)) : timeline.With(std::move(tween));
        first = false;
    };
    if (entrance.toX)
        add(MoveX(label, *entrance.toX * unit, entrance.moveTime));
    if (entrance.toY)
        add(MoveY(label, *entrance.toY * unit, entrance.moveTime));
    // Without this a label that starts at alpha 0 would move into place unseen.
    if (entrance.alpha == 0)
        add(Fade(label, 1, entrance.fadeTime));
    return timeline;
}

} // namespace

// It is also 0 while no lesson play is loaded, so callers then take the topic's way.
int FramingVideoPanel::GradeIndex()
{
    const LessonPlay* play = StudyManager::Instance->LessonPlay();
    return play ? play->grade_id : 0;
}

AssetRef FramingVideoPanel::GradeClip(const QStringList& refs, int gradeIndex)
{
    if (refs.isEmpty())
        return {};
    // With three clips, indexes 0 and 1 give the first, 2 the second and 7 the third. The empty
    // list has to be dealt with before this, since the upper bound would be -1, below the lower
    // one.
    return refs[std::clamp<qsizetype>(gradeIndex - 1, 0, refs.size() - 1)];
}

AssetRef FramingVideoPanel::ClipBySchoolLevel(const QStringList& refs)
{
    const Thematic* topic = StudyManager::Instance->Thematic();
    switch (topic ? topic->school_level : 0) {
    case 3:
        // QStringList::value gives an empty string when the list is too short, where an index
        // would read past its end.
        return refs.value(0);
    case 2:
        return refs.value(1);
    default:
        return refs.value(2);
    }
}

void FramingVideoPanel::OnCreate()
{
    // A signal may arrive after the screen has been left. The active check in these three handlers
    // drops it, so that a hidden screen neither starts its video nor moves the lesson on.
    connect(videoPlayer, &VideoPlayer::prepared, this, [this] {
        if (IsActiveInHierarchy())
            OnPrepared();
    });
    connect(videoPlayer, &VideoPlayer::endReached, this, [this] {
        if (IsActiveInHierarchy())
            OnVideoEnd();
    });
    connect(videoPlayer, &VideoPlayer::failed, this, [this] {
        if (IsActiveInHierarchy())
            OnFailed();
    });
}

void FramingVideoPanel::OnEnable()
{
    if (!StudyManager::Instance->Lesson())
        return;
    const QString file = DownloadedFile();
    // OnFailed reads this to tell a failed download from a failed clip, so it has to be set before
    // the player is asked to prepare.
    _playsDownload = !file.isEmpty();
    if (_playsDownload) {
        videoPlayer->SetUrl("file://" + file);
        videoPlayer->Prepare();
    } else {
        PlayBuiltInClip();
    }
}

void FramingVideoPanel::OnDisable()
{
    // The player lets go of the clip before its asset is released.
    videoPlayer->SetClip(nullptr);
    if (_assetHandler.IsValid())
        _assetHandler.Release();
}

QString FramingVideoPanel::DownloadedFile() const
{
    switch (_kind) {
    case Kind::Intro:
        return LessonScene::DownloadedFile(
            &Grade::intro, AppConstants::AssetGradeIntro, &SchoolLevel::intro, AppConstants::AssetSchoolLevelIntro);
    case Kind::Begin:
        return LessonScene::DownloadedFile(
            &Grade::begin, AppConstants::AssetGradeBegin, &SchoolLevel::begin, AppConstants::AssetSchoolLevelBegin);
    case Kind::Outro:
        return LessonScene::DownloadedFile(
            &Grade::outro, AppConstants::AssetGradeOutro, &SchoolLevel::outro, AppConstants::AssetSchoolLevelOutro);
    }
    return {};
}

// A grade lesson takes its grade's clip; a topic lesson, or one whose grade is unknown with index 0, its topic's.
AssetRef FramingVideoPanel::BuiltInClip() const
{
    const StudyManager& study = *StudyManager::Instance;
    const int gradeIndex = GradeIndex();
    // A loaded grade decides by its id, and the grade index only when there is none. The clip
    // itself is picked by the grade index either way.
    if (study.Grade() ? study.Grade()->id != 0 : gradeIndex != 0)
        return GradeClip(GradeClips(), gradeIndex);
    return TopicClip();
}

void FramingVideoPanel::PlayBuiltInClip()
{
    // Cleared before the load starts, so that a clip that fails as well goes on to OnCannotPlay.
    // If it stayed set, OnFailed would ask for the same clip again and again.
    _playsDownload = false;
    StartRoutine(LoadClip(BuiltInClip()));
}

Routine FramingVideoPanel::LoadClip(AssetRef reference)
{
    // Whatever the player still holds, a broken download included, is stopped and taken off before
    // the old handle is released and replaced.
    if (videoPlayer->IsPlaying())
        videoPlayer->Stop();
    videoPlayer->SetClip(nullptr);
    _assetHandler.Release();
    if (!Assets::IsValid(reference)) {
        Log::Warning(QString("No clip '%1' to frame the lesson with.").arg(reference));
        OnFailed();
        co_return;
    }
    _assetHandler = Assets::Load<VideoClip>(reference);
    co_await _assetHandler;
    if (!_assetHandler.Succeeded()) {
        OnFailed();
        co_return;
    }
    videoPlayer->SetClip(_assetHandler.Result());
    videoPlayer->Prepare();
}

// A downloaded video that cannot be played gives way to the app's own clip. When that fails as well, the screen goes
// on as if its video had ended, so that the lesson is never stuck on it.
void FramingVideoPanel::OnFailed()
{
    if (_playsDownload) {
        Log::Warning(QString("Cannot play '%1'; the built-in clip stands in.").arg(videoPlayer->Path()));
        PlayBuiltInClip();
        return;
    }
    OnCannotPlay();
}

void FramingVideoPanel::PlayAtMusicVolume()
{
    const double volume = AudioManager::Instance->GetBackgroundVolume();
    videoPlayer->SetVolume(volume);
    videoPlayer->SetMuted(volume == 0);
    videoPlayer->Play();
}

void IntroPanel::OnVideoEnd()
{
    if (LessonScene::Instance)
        LessonScene::Instance->PlayBegin();
}

BeginPanel::BeginPanel()
    : FramingVideoPanel(Kind::Begin)
{
    ListenToInput();
}

void BeginPanel::OnCreate()
{
    FramingVideoPanel::OnCreate();
    // Enter overwrites the labels' sizes, so the layout's own are kept here first. Otherwise a row
    // without a size would inherit one from an earlier row, such as the 800 by 300 of grade 0.
    _numberSize = lessonNumberLabel->size();
    _nameSize = lessonNameLabel->size();
}

void BeginPanel::OnEnable()
{
    _isCompleted = false;
    // Hides the texts left from an earlier showing until the new video is ready. This comes before
    // the base call, which begins the loading that leads to ShowInfo.
    for (Label* label : {lessonNumberLabel, lessonNameLabel, thematicTitleLabel, thematicNameLabel})
        label->setOpacity(0);
    FramingVideoPanel::OnEnable();
}

void BeginPanel::OnDisable()
{
    FramingVideoPanel::OnDisable();
    _isCompleted = false;
}

void BeginPanel::OnPrepared()
{
    PlayAtMusicVolume();
    ShowInfo();
}

void BeginPanel::ShowInfo()
{
    const Lesson* lesson = StudyManager::Instance->Lesson();
    if (!lesson)
        return;
    lessonNumberLabel->SetText(QString("Bài %1").arg(lesson->stt));
    lessonNameLabel->SetText(lesson->name);

    // A clip standing in for a broken video starts the entrance again.
    for (Task& entrance : std::exchange(_entrance, {}))
        entrance.Stop();
    const int gradeIndex = GradeIndex();
    const BeginRow row = RowOf(gradeIndex);
    _entrance.push_back(Enter(*this, lessonNumberLabel, row.number, _numberSize));
    _entrance.push_back(Enter(*this, lessonNameLabel, row.name, _nameSize));

    const bool topicLesson = gradeIndex == 0;
    thematicNameLabel->SetActive(topicLesson);
    thematicTitleLabel->SetActive(topicLesson);
    if (!topicLesson)
        return;
    const Thematic* topic = StudyManager::Instance->Thematic();
    thematicNameLabel->SetText(topic ? topic->name : QString());
    constexpr double TopicDelay = 3;
    constexpr double TopicFadeTime = 1;
    for (Label* label : {thematicNameLabel, thematicTitleLabel}) {
        label->setOpacity(0);
        // Each topic label is fully visible four seconds after the start, three of waiting and one
        // of fading. The tasks join the others in _entrance, so a restart stops them too.
        _entrance.push_back(Sequence().Wait(TopicDelay).Then(Fade(label, 1, TopicFadeTime)));
    }
}

void BeginPanel::OnVideoEnd()
{
    // The forward keys are ignored until this is set.
    _isCompleted = true;
    if (LessonScene::Instance)
        LessonScene::Instance->nextButton->SetActive(true);
}

void BeginPanel::OnCannotPlay()
{
    // OnPrepared, which otherwise shows the labels, may never have run when the video fails. The
    // screen then finishes as after a normal end, with the next button and the keys ready.
    ShowInfo();
    OnVideoEnd();
}

void BeginPanel::OnKeyDown(const KeyEvent& key)
{
    if (_isCompleted && (key.IsForward() || key.key == Qt::Key_Return) && LessonScene::Instance)
        LessonScene::Instance->PlayContents();
}

void OutroPanel::OnPrepared()
{
    // With no stored setting the default of 1 applies, which leaves the sound on.
    videoPlayer->SetMuted(Preferences().Load(AppConstants::KeySettingMusic, 1) == 0);
    videoPlayer->Play();
    // A video of 12.7 seconds gives 12 - 1 = 11 seconds, and one shorter than two seconds gives 0.
    const double wait = std::max(std::floor(videoPlayer->Length()) - 1, 0.0);
    _creditsTimer.Stop();
    _creditsTimer = DelayAction(wait, [this] { StartCredits(); });
}

// The outro stays behind the credits, where its clip may still break off.
void OutroPanel::StartCredits()
{
    _creditsTimer.Stop();
    LessonScene* scene = LessonScene::Instance;
    // Both the timer and a late failure can lead here. Once the credits are the current part, the
    // second call does nothing.
    if (scene && scene->PartType() != LessonPartType::CREDIT)
        scene->PlayCredit();
}
