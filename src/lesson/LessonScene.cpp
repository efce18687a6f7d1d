/*
 * Drives a lesson as a chain of screens: intro, begin, parts, outro, credits. A move to a part
 * goes through JumpToPart, which clears the old part with LeavePart and then shows the new one's
 * title card through LoadPart; StartContentDelayed later swaps that card for the part's panel.
 * Work tied to one part runs in _partWork and ends when the part is left, while _partsLeft lets a
 * step notice that a call it made has already moved the lesson on. Part music loads alongside the
 * title card and is held back until the part has started.
 */
#include "lesson/LessonScene.h"

#include "core/AppConstants.h"
#include "core/FileUtil.h"
#include "net/AssetUtil.h"
#include "platform/Device.h"
#include "platform/Scenes.h"
#include "services/AudioManager.h"
#include "services/StudyManager.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(LessonLog, "zor.lesson")

constexpr double ButtonIdleTime = 5;
constexpr double ButtonFadeTime = 0.5;
constexpr double CreditButtonDelay = 3;
constexpr int MusicOnFrame = 1;

void SetAllActive(std::initializer_list<SceneObject*> objects, bool active)
{
    for (SceneObject* object : objects)
        object->SetActive(active);
}

QString WithForwardSlashes(QString path)
{
    return path.replace('\\', '/');
}

// A music button is the cell of the grid that holds its picture.
void SetMusicButtonActive(const UIFrameCacheSprite* picture, const UIGrid* grid, bool active)
{
    for (QQuickItem* button : grid->childItems()) {
        if (button->isAncestorOf(picture))
            Lifecycle::SetActive(button, active);
    }
}

} // namespace

// The match is exact, case included. Any other type counts as a quiz, and its string is handed to
// the quiz panel to choose the game.
LessonPartType LessonScene::KindOf(const LessonPart& part)
{
    if (part.type == "PhotoSlide")
        return LessonPartType::PHOTO_SLIDE;
    if (part.type == "Video")
        return LessonPartType::VIDEO_STORY;
    return part.type == "Photoslide&Video" ? LessonPartType::PHOTO_SLIDE_VIDEO : LessonPartType::QUIZ_GAME;
}

void LessonScene::OnStart()
{
    if (!StudyManager::Instance->LessonPlay()) {
        GoToHomeScreen();
        return;
    }
    AudioManager::Instance->StopBackgroundSound();
    PlayIntro();
    Device::Current().KeepScreenAwake(true);
    // The cast gives the list a single element type, without which the loop would not compile.
    for (PartPanel* panel : {photoSlideVideoPanel, photoSlidePanel, static_cast<PartPanel*>(quizPanel)})
        panel->LoadGameAssets();
    UpdateLessonTitle();
}

void LessonScene::UpdateLessonTitle()
{
    const StudyManager& study = *StudyManager::Instance;
    QString title = study.Lesson() ? study.Lesson()->name : QString();
    if (study.Lesson() && (study.Grade() || study.Thematic())) {
        title += title.isEmpty() ? "" : "\n";
        // The grade's name wins over the thematic's. A lesson "A" with stt 3 in grade "B" reads
        // "A", then "B_Bài 3" on a second line.
        title += study.Grade() ? study.Grade()->name : study.Thematic()->name;
        title += "_Bài " + QString::number(study.Lesson()->stt);
    }
    lessonTitleLabel->SetText(title);
}

const LessonPart* LessonScene::GetCurrentPart() const
{
    const LessonPlay* play = StudyManager::Instance->LessonPlay();
    // Only the upper bound needs a check: the index starts at 0, and JumpToPart stores a new one
    // only after testing its range.
    if (!play || _currentPart >= std::ssize(play->parts) || !play->parts[_currentPart])
        return nullptr;
    return &*play->parts[_currentPart];
}

QString LessonScene::GetCurrentPath() const
{
    const LessonPart* part = GetCurrentPart();
    return part ? StudyManager::Instance->LessonPlay()->PartFolder(*part).value_or(QString()) : QString();
}

QStringList LessonScene::GetCurrentFiles() const
{
    const QString folder = GetCurrentPath();
    return folder.isEmpty() ? QStringList() : FileUtil::GetFiles(folder);
}

bool LessonScene::IsOverSidePanel(QPointF position) const
{
    return outlinePanel->IsShowing() || teacherGuidePanel->GuidedDetector->Covers(position);
}

void LessonScene::Enter(LessonPartType screen)
{
    _partType = screen;
    qCInfo(LessonLog).noquote() << NameOf(screen) << _currentPart;
}

bool LessonScene::IsPartScreen() const
{
    return CurrentPanel() != nullptr;
}

PartPanel* LessonScene::CurrentPanel() const
{
    switch (_partType) {
    case LessonPartType::PHOTO_SLIDE:
        return photoSlidePanel;
    case LessonPartType::PHOTO_SLIDE_VIDEO:
        return photoSlideVideoPanel;
    case LessonPartType::VIDEO_STORY:
        return videoStoryPanel;
    case LessonPartType::QUIZ_GAME:
        return quizPanel;
    // Intro, begin, outro and credits have no part panel. IsPartScreen relies on this null, so
    // callers must test it before using the result.
    default:
        return nullptr;
    }
}

void LessonScene::PlayIntro()
{
    Enter(LessonPartType::INTRO);
    introPanel->SetActive(true);
}

void LessonScene::PlayBegin()
{
    Enter(LessonPartType::BEGIN);
    introPanel->SetActive(false);
    beginPanel->SetActive(true);
}

void LessonScene::PlayContents()
{
    // Stands for "a part" until the first one is shown.
    _partType = LessonPartType::PHOTO_SLIDE;
    SetAllActive({menuButton, infoPanel}, true);
    beginPanel->SetActive(false);
    outlinePanel->Load();
    // Empty entries at the front are skipped. If every entry is empty, the index reaches the end
    // of the list and the outro opens at once.
    JumpToNearestPart(0, +1);
    FadeOutButton();
}

void LessonScene::PlayOutro()
{
    Enter(LessonPartType::OUTTRO);
    LeavePart();
    HideControls();
    outroPanel->SetActive(true);
}

void LessonScene::PlayCredit()
{
    Enter(LessonPartType::CREDIT);
    LeavePart();
    HideControls();
    creditPanel->SetActive(true);
    // Must come after LeavePart, which stops everything in _partWork and would cancel this delay
    // too.
    _partWork.DelayAction(CreditButtonDelay, [this] {
        nextButton->SetActive(true);
        FadeInButton();
    });
}

void LessonScene::HideControls()
{
    teacherGuidePanel->HideNoAnimation();
    // First, because closing the outline brings the menu button back.
    outlinePanel->HideNoAnimation();
    SetAllActive({infoPanel, nextButton, prevButton, guideButton, menuButton}, false);
}

void LessonScene::GoToHomeScreen()
{
    // Comes before the release, so that the part's pending work is stopped while the lesson it
    // reads is still there.
    LeavePart();
    StudyManager::Instance->Release();
    Scenes::Load("HomeScene");
}

void LessonScene::NextPart()
{
    if (_partType == LessonPartType::CREDIT) {
        // The teacher gets home even when the progress cannot be stored.
        Guarded([] { StudyManager::Instance->LessonCompleted(); });
        GoToHomeScreen();
        return;
    }
    countDownPanel->SetActive(false);
    // From the last part this index equals the number of parts, which JumpToPart takes as the call
    // for the outro.
    JumpToNearestPart(_currentPart + 1, +1);
}

bool LessonScene::PrevPart()
{
    return JumpToNearestPart(_currentPart - 1, -1);
}

// Steps over empty entries of the list, which would otherwise bar the way.
bool LessonScene::JumpToNearestPart(int index, int direction)
{
    const LessonPlay* play = StudyManager::Instance->LessonPlay();
    // With parts 0 and 2 filled and 1 empty, going on from 0 lands on 2 and going back from 2
    // lands on 0. Stepping back past the start leaves -1, which JumpToPart refuses.
    while (play && index >= 0 && index < std::ssize(play->parts) && !play->parts[index])
        index += direction;
    return JumpToPart(index);
}

bool LessonScene::JumpToPart(int index)
{
    const LessonPlay* play = StudyManager::Instance->LessonPlay();
    // One past the last part opens the outro, yet the result is still false, because no part was
    // entered.
    if (play && index == std::ssize(play->parts))
        PlayOutro();
    if (!play || index < 0 || index >= std::ssize(play->parts) || !play->parts[index])
        return false;

    // Everything of the old part is cleared before the index changes and the new part loads; the
    // other way round, LeavePart would stop the new part's work.
    LeavePart();
    _currentPart = index;
    outlinePanel->UpdateUI(index);
    outlinePanel->Hide();
    teacherGuidePanel->HideNoAnimation();
    SetAllActive({nextButton, prevButton}, true);
    LoadPart(*play->parts[index]);
    return true;
}

void LessonScene::LeavePart()
{
    // A step that saved the old count before calling out sees the difference afterwards and gives
    // up.
    ++_partsLeft;
    _isPartStarted = false;
    // This also ends a pending DisableTouched timer, so the deactivation of disableTouch below is
    // what gives touch back.
    _partWork.StopAll();
    SetAllActive({partTitlePanel, partTitleVideoPanel, videoStoryPanel, photoSlidePanel, photoSlideVideoPanel,
                     quizPanel, slideCountDownPanel, setCountDownModal, disableTouch},
        false);
    // Clips still waiting for a channel are dropped, and the next part numbers its channels from 0
    // again.
    _audioClips.clear();
    _channelsUsed = 0;
    StopPartMusic();
}

void LessonScene::LoadPart(const LessonPart& part)
{
    const int partsLeft = _partsLeft;
    AudioManager::Instance->StopBackgroundSound();
    teacherGuidePanel->Load();
    if (KindOf(part) == LessonPartType::QUIZ_GAME)
        quizPanel->PreloadGame(part.type);
    // If a call above has left this part, going on would load its music and show its title over
    // whatever came next.
    if (partsLeft != _partsLeft)
        return;
    LoadPartAudioClips(part);

    const QString titleFile = GetPartTitleFilePath();
    if (titleFile.endsWith(".mp4", Qt::CaseInsensitive))
        partTitleVideoPanel->Show(part, titleFile);
    else
        partTitlePanel->Show(part, titleFile);
}

// The member pointers and key functions let one lookup serve both the chapter and the credit
// files. A grade with an id other than 0 uses its own URL, grade 0 uses the school level's, and
// without a grade there is no path.
QString LessonScene::DownloadedFile(
    QString Grade::*gradeUrl, QString (*gradeKey)(int), QString SchoolLevel::*levelUrl, QString (*levelKey)(int))
{
    const Grade* grade = StudyManager::Instance->Grade();
    const SchoolLevel* level = StudyManager::Instance->SchoolLevel();
    QString path;
    if (grade && grade->id != 0 && !(grade->*gradeUrl).isEmpty())
        path = AppConstants::GetAssetFileDir(gradeKey(grade->id), grade->*gradeUrl);
    else if (grade && grade->id == 0 && level && !(level->*levelUrl).isEmpty())
        path = AppConstants::GetAssetFileDir(levelKey(level->id), level->*levelUrl);
    return FileUtil::FileExists(path) ? path : QString();
}

QString LessonScene::GetPartTitleFilePath()
{
    return DownloadedFile(
        &Grade::chapter, AppConstants::AssetGradeChapter, &SchoolLevel::chapter, AppConstants::AssetSchoolLevelChapter);
}

QString LessonScene::GetCreditFilePath()
{
    return DownloadedFile(
        &Grade::credit, AppConstants::AssetGradeCredit, &SchoolLevel::credit, AppConstants::AssetSchoolLevelCredit);
}

void LessonScene::StartContentDelayed(double delay)
{
    // A second call replaces a start that is still waiting, so the content cannot start twice. The
    // routine also belongs to _partWork, so leaving the part cancels it.
    _startContentRoutine.Stop();
    _startContentRoutine = _partWork.StartRoutine(StartContent(delay));
}

Routine LessonScene::StartContent(double delay)
{
    StopPartMusic();
    co_await Seconds(delay);
    // The settings' sign-out lets go of the lesson a frame before its scene goes.
    if (!GetCurrentPart())
        co_return;

    const int partsLeft = _partsLeft;
    SetAllActive({partTitlePanel, partTitleVideoPanel}, false);
    ShowCurrentPart();
    // A part with nothing to show has moved the lesson on by now.
    if (partsLeft != _partsLeft)
        co_return;
    // The two kinds with video go without background music. When part clips have already loaded,
    // the background music is not started, as PlacePartMusic below puts them on at once.
    const bool takesMusic = _partType == LessonPartType::PHOTO_SLIDE || _partType == LessonPartType::QUIZ_GAME;
    if (takesMusic && _audioClips.empty())
        AudioManager::Instance->PlayBackgroundSound();
    CurrentPanel()->StartView();
    if (partsLeft != _partsLeft)
        co_return;
    // Set only after StartView, so clips that load earlier wait in _audioClips. PlacePartMusic is
    // called here and after each load, and whichever comes later starts the music.
    _isPartStarted = true;
    PlacePartMusic();
}

void LessonScene::ShowCurrentPart()
{
    const LessonPart& part = *GetCurrentPart();
    // The kind is recorded before the panel opens, because CurrentPanel picks the panel from it.
    Enter(KindOf(part));
    CurrentPanel()->SetActive(true);
    if (KindOf(part) == LessonPartType::QUIZ_GAME)
        quizPanel->OnStartGame(part.type);
}

void LessonScene::LoadPartAudioClips(const LessonPart& part)
{
    // Looks at the end of the path, in either case: "a.OGG" matches, "a.ogg.txt" does not.
    static const QRegularExpression music("\\.(ogg|wav|mod)$", QRegularExpression::CaseInsensitiveOption);
    if (KindOf(part) == LessonPartType::VIDEO_STORY || KindOf(part) == LessonPartType::PHOTO_SLIDE_VIDEO)
        return;
    for (const QString& file : GetCurrentFiles()) {
        // Ignored paths are checked here, when the loads start, so a path added later does not
        // stop a load. Each file loads in its own routine, and channels are therefore filled in
        // the order the loads finish, not by name.
        if (file.contains(music) && !_ignorePaths.contains(WithForwardSlashes(file)))
            _partWork.StartRoutine(LoadPartAudioClip(file));
    }
}

Routine LessonScene::LoadPartAudioClip(QString path)
{
    AssetUtil::AudioClipLoader loader(path);
    co_await loader;
    // A file that fails to load is passed over, and the other files' loads go on.
    if (loader.Result.Error)
        co_return;
    _audioClips.push_back(loader.AudioClip());
    PlacePartMusic();
}

void LessonScene::PlacePartMusic()
{
    if (!_isPartStarted || _audioClips.empty())
        return;
    // When the part's music was late, the background music has stood in for it.
    AudioManager::Instance->StopBackgroundSound();
    // Taking the list out leaves it empty, so a later load does not place the same clips again.
    // Clips beyond the number of buttons are dropped: with three buttons and five clips, the first
    // three play on channels 0 to 2.
    for (const AudioClipPtr& clip : std::exchange(_audioClips, {})) {
        if (_channelsUsed == musicButtons.size())
            break;
        AudioManager::Instance->PlayMusicChannel(clip, _channelsUsed);
        // Button and channel share one index, which TurnMusic relies on. It moves on only after
        // both have been used.
        SetMusicButtonActive(musicButtons[_channelsUsed++], musicGrid, true);
    }
    musicGrid->Reposition();
    musicBar->Show();
    Q_EMIT partMusicStarted();
}

void LessonScene::StopPartMusic()
{
    for (const UIFrameCacheSprite* picture : std::as_const(musicButtons))
        SetMusicButtonActive(picture, musicGrid, false);
    AudioManager::Instance->StopAllMusicChannels();
}

void LessonScene::TurnMusic(int index)
{
    // An index outside the list gives null rather than failing.
    UIFrameCacheSprite* picture = musicButtons.value(index);
    if (!picture)
        return;
    // Swaps frames 0 and 1: |0 - 1| is 1 and |1 - 1| is 0. The volume then follows the new frame.
    picture->SetFrameIndex(std::abs(picture->CurrentIndex() - 1));
    AudioManager::Instance->TurnVolumeMusicChannel(index, picture->CurrentIndex() == MusicOnFrame);
}

void LessonScene::AddIgnorePath(const QString& path)
{
    // Slashes are unified both here and at the lookup, so "a\b.ogg" and "a/b.ogg" count as the
    // same file.
    if (!_ignorePaths.contains(WithForwardSlashes(path)))
        _ignorePaths << WithForwardSlashes(path);
}

void LessonScene::DisableTouched(double duration)
{
    EnableTouched(false);
    _partWork.DelayAction(duration, [this] { EnableTouched(true); });
}

void LessonScene::SetCountDown(int totalSerconds)
{
    setCountDownModal->SetActive(false);
    SetCountDownTime(totalSerconds);
    if (IsPartScreen())
        CurrentPanel()->OnTimerSet(totalSerconds);
    // A slide part with video hears of the time only through OnTimerSet. A time of 0 opens no
    // countdown on any screen.
    if (_partType != LessonPartType::PHOTO_SLIDE_VIDEO && totalSerconds >= 1)
        countDownPanel->SetActive(true);
}

// While a title card shows, the kind on record is still that of the part before, whose panel is empty.
void LessonScene::OnNextClick()
{
    // On the intro and the outro no branch applies, so the click does nothing. Before a part has
    // started, next skips the whole part instead of turning a page.
    if (_partType == LessonPartType::BEGIN)
        PlayContents();
    else if (_isPartStarted)
        CurrentPanel()->NextPage();
    else if (IsPartScreen() || _partType == LessonPartType::CREDIT)
        NextPart();
}

void LessonScene::OnPrevClick()
{
    if (_isPartStarted)
        CurrentPanel()->PrevPage();
    else
        PrevPart();
}

void LessonScene::FadeInButton()
{
    if (_partType == LessonPartType::INTRO)
        return;
    // Pointer moves arrive in a stream; a fade-in that is already running is left alone instead of
    // being restarted by each one.
    if (nextButton->opacity() < 1 && !_fadeInSequence.IsRunning())
        _fadeInSequence = FadeButtons(1, 0);
    // Each touch or move restarts the idle wait, so the buttons begin to fade 5 seconds after the
    // last one and are gone half a second later.
    FadeOutButton();
}

void LessonScene::FadeOutButton()
{
    _fadeSequence.Stop();
    _fadeSequence = FadeButtons(0, ButtonIdleTime);
}

Timeline LessonScene::FadeButtons(double alpha, double delay)
{
    return Sequence()
        .Wait(delay)
        .Then(Fade(menuButton, alpha, ButtonFadeTime))
        .With(Fade(nextButton, alpha, ButtonFadeTime))
        .With(Fade(prevButton, alpha, ButtonFadeTime));
}
