// Plays a lesson from its intro through its parts to the outro and the credits. Panels and games find their files and
// move the lesson on through it. It switches screens only by activating and deactivating their panels.
#pragma once

#include "core/Singleton.h"
#include "data/Enums.h"
#include "data/LessonPlay.h"
#include "data/ReferenceRecords.h"
#include "lesson/guide/TeacherGuidePanel.h"
#include "lesson/outline/OutlinePanel.h"
#include "lesson/quiz/QuizPanel.h"
#include "lesson/timer/SlideCountDownPanel.h"
#include "lesson/titles/PartTitlePanels.h"
#include "ui/UIElement.h"
#include "ui/UIFrameCacheSprite.h"
#include "ui/UIGrid.h"

class LessonScene : public SceneObject, public Singleton<LessonScene>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(SceneObject*, introPanel)
    ZOR_FIELD(SceneObject*, beginPanel)
    ZOR_FIELD(SceneObject*, infoPanel)
    ZOR_FIELD(PartPanel*, photoSlidePanel)
    ZOR_FIELD(PartPanel*, photoSlideVideoPanel)
    ZOR_FIELD(QuizPanel*, quizPanel)
    ZOR_FIELD(PartPanel*, videoStoryPanel)
    ZOR_FIELD(PartTitlePanel*, partTitlePanel)
    ZOR_FIELD(PartTitleVideoPanel*, partTitleVideoPanel)
    ZOR_FIELD(SlideCountDownPanel*, slideCountDownPanel)
    ZOR_FIELD(SceneObject*, setCountDownModal)
    ZOR_FIELD(OutlinePanel*, outlinePanel)
    ZOR_FIELD(TeacherGuidePanel*, teacherGuidePanel)
    ZOR_FIELD(SceneObject*, countDownPanel)
    ZOR_FIELD(SceneObject*, outroPanel)
    ZOR_FIELD(SceneObject*, creditPanel)
    ZOR_FIELD(SceneObject*, nextButton)
    ZOR_FIELD(SceneObject*, prevButton)
    ZOR_FIELD(SceneObject*, guideButton)
    ZOR_FIELD(SceneObject*, menuButton)
    ZOR_FIELD(SceneObject*, disableTouch)
    // The seconds last set through the timer dialog.
    ZOR_STATE(int, countDownTime, CountDownTime)
    // The pictures of the part music's buttons, by channel, with the bar and the grid that hold those buttons.
    ZOR_LIST(UIFrameCacheSprite, musicButtons)
    ZOR_FIELD(UIElement*, musicBar)
    ZOR_FIELD(UIGrid*, musicGrid)
    ZOR_FIELD(Label*, lessonTitleLabel)

public:
    LessonScene() { ListenToInput(); }

    // The screen that plays a part of this type.
    static LessonPartType KindOf(const LessonPart& part);

    LessonPartType PartType() const { return _partType; }
    int CurrentPartIndex() const { return _currentPart; }
    // None when the lesson has been released.
    const LessonPart* GetCurrentPart() const;
    // The folder of the current part's files, ending in "/". Empty when there is no part, or it names a place outside
    // the lesson. It need not exist.
    QString GetCurrentPath() const;
    // The files in that folder, in name order.
    QStringList GetCurrentFiles() const;
    // The downloaded credits picture of the lesson's grade or school level. Empty when there is none.
    static QString GetCreditFilePath();
    // One of the files that frame a lesson: its grade's or, under grade 0, its school level's. Empty when it is not on
    // the device.
    static QString DownloadedFile(
        QString Grade::*gradeUrl, QString (*gradeKey)(int), QString SchoolLevel::*levelUrl, QString (*levelKey)(int));
    // Whether a touch at that point of the window is meant for the outline or the guide, and not for the part.
    bool IsOverSidePanel(QPointF position) const;

    // The switch has happened when these return: the caller's panel is inactive, and its timed work has ended.
    Q_INVOKABLE void NextPart();
    Q_INVOKABLE bool PrevPart();
    bool JumpToPart(int index);

    // A change of part always gives touch back.
    void EnableTouched(bool enable) { disableTouch->SetActive(!enable); }
    void DisableTouched(double duration);
    // Keeps an audio file of the part's folder from being played as part music.
    void AddIgnorePath(const QString& path);

    void ShowSetCountDownModal() { setCountDownModal->SetActive(true); }
    void SetCountDown(int totalSerconds);
    void StartContentDelayed(double delay);

    void PlayIntro();
    void PlayBegin();
    void PlayContents();
    void PlayOutro();
    void PlayCredit();
    Q_INVOKABLE void LessonCompleted() { PlayCredit(); }
    Q_INVOKABLE void GoToHomeScreen();

    Q_INVOKABLE void OnNextClick();
    Q_INVOKABLE void OnPrevClick();
    Q_INVOKABLE void FadeInButton();
    Q_INVOKABLE void TurnMusic(int index);
    void UpdateLessonTitle();

    Q_INVOKABLE static QString FormatTime(int seconds) { return MinutesAndSeconds(seconds); }

Q_SIGNALS:
    // Music from the part's folder has begun on a channel.
    void partMusicStarted();

protected:
    void OnStart() override;
    void OnPointerDown(const PointerEvent&) override { FadeInButton(); }
    void OnPointerMove(const PointerEvent&) override { FadeInButton(); }

private:
    void Enter(LessonPartType screen);
    bool IsPartScreen() const;
    PartPanel* CurrentPanel() const;
    bool JumpToNearestPart(int index, int direction);
    void LeavePart();
    void HideControls();
    void LoadPart(const LessonPart& part);
    static QString GetPartTitleFilePath();
    Routine StartContent(double delay);
    void ShowCurrentPart();

    void LoadPartAudioClips(const LessonPart& part);
    Routine LoadPartAudioClip(QString path);
    void PlacePartMusic();
    void StopPartMusic();

    void FadeOutButton();
    Timeline FadeButtons(double alpha, double delay);

    LessonPartType _partType = LessonPartType::INTRO;
    int _currentPart = 0;
    bool _isPartStarted = false;
    // Loaded, and not yet on a channel.
    std::vector<AudioClipPtr> _audioClips;
    int _channelsUsed = 0;
    QStringList _ignorePaths;
    // What belongs to the current part and ends when it is left: its start, its music loads, its touch timers.
    Scope _partWork;
    // Counts the parts left, so that a step can tell that its own part went while it was calling out.
    int _partsLeft = 0;
    Task _startContentRoutine;
    Task _fadeSequence;
    Task _fadeInSequence;
};
