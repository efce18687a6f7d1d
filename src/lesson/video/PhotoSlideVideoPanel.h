// Plays a part's pictures and videos mixed, in name order, one at a time: the pictures in a cross-fading slideshow,
// the videos with their controls. Moving onto a video pauses the background music and the countdown; moving onto a
// picture brings them back. Timed pictures turn by themselves; videos never end the part by themselves.
#pragma once

#include "core/Singleton.h"
#include "lesson/slides/SlidePanel.h"
#include "lesson/video/VideoControls.h"
#include "platform/Picture.h"

class PhotoSlideVideoPanel : public SlidePanel, public Singleton<PhotoSlideVideoPanel>
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(VideoPlayer*, videoPlayer)
    // The sliding bar of the videos, and what else shows with it without moving.
    ZOR_FIELD(VideoControls*, videoControl)
    ZOR_FIELD(SceneObject*, videoControl2)
    ZOR_FIELD(SceneObject*, slideView)
    ZOR_FIELD(QQuickItem*, dotView)
    ZOR_FIELD(QString, dotActiveRef)
    ZOR_FIELD(QString, dotInactiveRef)
    ZOR_FIELD(QString, dotVActiveRef)
    ZOR_FIELD(QString, dotVInactiveRef)

public:
    void LoadGameAssets() override;
    void StartView() override;
    void NextPage() override;
    void PrevPage() override;
    void UpdateSleepDuration(int duration) override;

    Q_INVOKABLE void PlayVideo();
    Q_INVOKABLE void StopVideo() { videoPlayer->Stop(); }
    Q_INVOKABLE void OnChangedTimeVideo(double time) { videoControl->Seek(time); }
    Q_INVOKABLE void SwitchVideoState() { videoControl->SwitchVideoState(); }
    Q_INVOKABLE void DisableDragTimeline() { videoControl->DisableDragTimeline(); }

    // The items, and the one shown.
    const QStringList& LessonFiles() const { return lessonFiles; }
    int CurrentIndex() const { return int(lessonFiles.indexOf(currentFile)); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKeyUp(const KeyEvent& key) override;
    void OnNextPage() override;
    void OnPrevPage() override;

private:
    static bool IsVideo(const QString& path) { return path.endsWith(".mp4"); }
    bool OnVideo() const { return IsVideo(currentFile); }
    void AddDot(bool video);
    void ShowKind();
    void MarkDots();
    void MoveTo(int index);
    void ShowPicture();
    void BeginTiming();
    Routine LoadDots();

    QStringList lessonFiles;
    QString currentFile;
    // The picture index of each item, or -1 for a video.
    QList<int> _pictureIndex;
    // The timed start found a film: the next picture starts the music afresh.
    bool _musicWaits = false;
    QList<Picture*> dots;
    SpritePtr _dotActive, _dotInactive, _dotVActive, _dotVInactive;
    std::vector<AssetHandle<Sprite>> _handleSprites;
};
