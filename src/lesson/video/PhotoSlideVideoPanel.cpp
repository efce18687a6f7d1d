/*
 * Plays a part's pictures and films as one row of items. lessonFiles, _pictureIndex and dots share
 * the item's index, while the slideshow numbers the pictures alone. Enabling the panel fills these
 * lists and opens the first item; MoveTo then quiets the old item, switches the view and starts
 * the new one. Music, clock and page wait belong to the pictures and rest during a film.
 */
#include "lesson/video/PhotoSlideVideoPanel.h"

#include "lesson/LessonScene.h"
#include "services/AudioManager.h"
#include "ui/pages/PageDots.h"

void PhotoSlideVideoPanel::OnCreate()
{
    // Reads the flag at each call, so the control follows later changes.
    videoControl->canControl = [this] { return _canControl; };
}

void PhotoSlideVideoPanel::LoadGameAssets()
{
    WhileAlive().StartRoutine(LoadDots());
}

// One after another; a picture that cannot be had leaves its dots empty.
Routine PhotoSlideVideoPanel::LoadDots()
{
    // Each reference is paired with the address of the field that receives its sprite.
    const std::pair<QString, SpritePtr*> loads[] = {{dotActiveRef, &_dotActive}, {dotInactiveRef, &_dotInactive},
        {dotVActiveRef, &_dotVActive}, {dotVInactiveRef, &_dotVInactive}};
    for (const auto& [reference, sprite] : loads) {
        if (!Assets::IsValid(reference))
            continue;
        const AssetHandle<Sprite> handle = Assets::Load<Sprite>(reference);
        co_await handle;
        _handleSprites.push_back(handle);
        *sprite = handle.Result();
    }
}

void PhotoSlideVideoPanel::OnEnable()
{
    LessonScene& scene = *LessonScene::Instance;
    const LessonPart* part = scene.GetCurrentPart();
    if (!part)
        return;
    SlidePanel::OnEnable();
    // Keys and swipes are refused until StartView.
    _canControl = false;
    // The last part's dots go here and not in OnDisable. The exchange leaves the list empty for
    // the new ones.
    for (Picture* dot : std::exchange(dots, {}))
        DestroyItem(dot);

    int pictures = 0;
    for (const QString& file : scene.GetCurrentFiles()) {
        if (IsPicture(file)) {
            uiPhotoSlide->AddItem(file, pictures);
            // a.png, b.mp4 and c.jpg give 0, -1 and 1. The -1 marks a film, which has no page in
            // the slideshow.
            _pictureIndex << pictures++;
        } else if (IsVideo(file)) {
            _pictureIndex << -1;
        } else {
            // Any other file enters none of the lists, which keeps their indexes in step.
            continue;
        }
        lessonFiles << file;
        AddDot(IsVideo(file));
    }
    if (lessonFiles.isEmpty()) {
        scene.NextPart();
        return;
    }

    currentFile = lessonFiles.first();
    ShowKind();
    MarkDots();
    // The base class sets the time to 0 when the panel is disabled, so a new part takes its own.
    if (_slideSleepDuration == 0)
        _slideSleepDuration = std::max(part->display_timer, 0);

    if (!OnVideo()) {
        if (_isShowCountdown && part->type_countdown != 0) {
            // Music and countdown both wait for BeginTiming; only an untimed part starts its music
            // at once.
            DelayAction(AutomaticStartDelay, [this] { BeginTiming(); });
        } else if (_isShowCountdown) {
            scene.ShowSetCountDownModal();
        } else {
            AudioManager::Instance->PlayBackgroundSound();
            uiPhotoSlide->JumpToPage(0, false);
        }
        return;
    }
    videoControl->SetVideo(currentFile);
    // A timed part that opens on a film asks for the time whatever its type_countdown says. The
    // film is held until UpdateSleepDuration plays it.
    if (_isShowCountdown)
        scene.ShowSetCountDownModal();
    else
        PlayVideo();
}

void PhotoSlideVideoPanel::OnDisable()
{
    SlidePanel::OnDisable();
    _musicWaits = false;
    videoPlayer->Stop();
    lessonFiles.clear();
    _pictureIndex.clear();
    currentFile.clear();
}

void PhotoSlideVideoPanel::StartView()
{
    SlidePanel::StartView();
    // Begins a film that became ready before control was given.
    if (OnVideo() && videoPlayer->IsPrepared())
        videoControl->Begin();
}

void PhotoSlideVideoPanel::PlayVideo()
{
    videoPlayer->Prepare();
    videoControl->Resume();
}

void PhotoSlideVideoPanel::UpdateSleepDuration(int duration)
{
    _slideSleepDuration = duration;
    _isShowCountdown = duration > 0;
    // Starts the film that OnEnable held back for the dialog. BeginTiming then sets the clock
    // without showing it.
    if (OnVideo())
        PlayVideo();
    BeginTiming();
}

// The start of a timed part, by itself or from the dialog, goes on from the item the teacher has got to. A picture
// brings the music and the countdown at once; a film keeps them waiting for the next picture.
void PhotoSlideVideoPanel::BeginTiming()
{
    _awaitingStart = false;
    if (OnVideo()) {
        // A part that opens on a film has no music to wait for.
        _musicWaits = !IsVideo(lessonFiles.first());
        // Only stores the time. The clock appears and runs once ShowPicture reaches a picture.
        if (_isShowCountdown)
            LessonScene::Instance->slideCountDownPanel->SetCountdownTime(_slideSleepDuration);
        return;
    }
    AudioManager::Instance->PlayBackgroundSound();
    if (_isShowCountdown)
        StartCountdown();
}

void PhotoSlideVideoPanel::NextPage()
{
    if (IgnoresMove())
        return;
    const int index = CurrentIndex();
    if (index == lessonFiles.size() - 1) {
        LessonScene::Instance->NextPart();
        return;
    }
    MoveTo(index + 1);
}

void PhotoSlideVideoPanel::PrevPage()
{
    if (IgnoresMove())
        return;
    const int index = CurrentIndex();
    // Also catches an index of -1, which would otherwise lead MoveTo outside the list.
    if (index <= 0) {
        LessonScene::Instance->PrevPart();
        return;
    }
    MoveTo(index - 1);
}

void PhotoSlideVideoPanel::MoveTo(int index)
{
    // Still asks about the old item, so this has to come before currentFile changes.
    if (OnVideo())
        videoControl->Pause();
    else
        AudioManager::Instance->PauseBackgroundSound();
    SlideCountDownPanel* countdown = LessonScene::Instance->slideCountDownPanel;
    countdown->SetActive(false);
    // Otherwise the wait of the picture just left could turn the page in the middle of a film.
    _advanceRoutine.Stop();

    currentFile = lessonFiles[index];
    ShowKind();
    MarkDots();
    if (OnVideo()) {
        videoControl->SetVideo(currentFile);
        videoControl->SwitchVideoState();
        // Pause keeps the remaining seconds where Reset would drop them: with 40 left before a
        // film, the next picture goes on from 40.
        countdown->Pause();
        return;
    }
    ShowPicture();
}

void PhotoSlideVideoPanel::ShowPicture()
{
    // Translates the item's index into the slideshow's page: in the row a.png, b.mp4, c.jpg, item
    // 2 is page 1.
    uiPhotoSlide->JumpToPage(_pictureIndex[CurrentIndex()], true);
    // The start brings the music and the countdown.
    if (_awaitingStart)
        return;
    // The first picture after a start on a film begins the music, and the exchange makes this
    // happen once. Later pictures resume what MoveTo paused.
    if (std::exchange(_musicWaits, false))
        AudioManager::Instance->PlayBackgroundSound();
    else
        AudioManager::Instance->ResumeBackgroundMusic();
    if (!_isShowCountdown)
        return;
    SlideCountDownPanel* countdown = LessonScene::Instance->slideCountDownPanel;
    countdown->SetActive(true);
    // The picture gets its full share again, while the clock goes on from where it stopped. Films
    // take no share: 60 seconds with 3 pictures and 2 films give each picture 20.
    DelayNextPage();
    countdown->Resume();
}

void PhotoSlideVideoPanel::ShowKind()
{
    const bool video = OnVideo();
    slideView->SetActive(!video);
    for (SceneObject* part : std::initializer_list<SceneObject*>{videoPlayer, videoControl, videoControl2})
        part->SetActive(video);
}

void PhotoSlideVideoPanel::AddDot(bool video)
{
    // Starts out unmarked; MarkDots picks the sprites once the current item is known.
    dots << PageDots::Create(dotView, video ? _dotVInactive : _dotInactive);
}

void PhotoSlideVideoPanel::MarkDots()
{
    const int current = CurrentIndex();
    for (int i = 0; i < dots.size(); ++i) {
        const bool video = _pictureIndex[i] < 0;
        const bool here = i == current;
        dots[i]->SetSprite(video ? (here ? _dotVActive : _dotVInactive) : (here ? _dotActive : _dotInactive));
    }
    PageDots::Arrange(dots, current);
}

void PhotoSlideVideoPanel::OnNextPage()
{
    // During a film the control is asked first, and the page turns only if SkipForward returns
    // true.
    if (!OnVideo() || videoControl->SkipForward())
        NextPage();
}

void PhotoSlideVideoPanel::OnPrevPage()
{
    // During a film a step back goes to the control alone and does not turn the page here.
    if (OnVideo())
        videoControl->SkipBack();
    else
        PrevPage();
}

void PhotoSlideVideoPanel::OnKeyUp(const KeyEvent& key)
{
    if (!_canControl)
        return;
    // Keys take the same path as swipes, so they too skip within a film before leaving it.
    if (key.IsForward())
        OnNextPage();
    else if (key.IsBack())
        OnPrevPage();
    else if (key.key == Qt::Key_Down && OnVideo())
        SwitchVideoState();
}
