// The three video screens that frame a lesson: the intro, the begin screen, which brings in the lesson's number and
// name over its video, and the outro. Each plays the video that its grade or school level downloaded, or else one of
// the app's own clips, chosen by grade or by school level.
#pragma once

#include "platform/Assets.h"
#include "ui/controls/Label.h"

class FramingVideoPanel : public SceneObject
{
    Q_OBJECT
    QML_ANONYMOUS
    ZOR_FIELD(VideoPlayer*, videoPlayer)

public:
    enum class Kind { Intro, Begin, Outro };

    // The grade index of the current lesson: 0 for a topic lesson.
    static int GradeIndex();
    // The clip for a grade index, counted from 1. Below 1 the first, beyond the list the last.
    static AssetRef GradeClip(const QStringList& refs, int gradeIndex);
    // The clip of the current topic lesson, by its topic's school level: 3 the first, 2 the second, any other or no
    // topic the third.
    static AssetRef ClipBySchoolLevel(const QStringList& refs);

protected:
    explicit FramingVideoPanel(Kind kind)
        : _kind(kind)
    {
    }

    virtual QStringList GradeClips() const = 0;
    virtual AssetRef TopicClip() const = 0;
    // The video is ready: each screen starts it in its own way.
    virtual void OnPrepared() = 0;
    virtual void OnVideoEnd() = 0;
    // Neither the downloaded video nor the clip can be played.
    virtual void OnCannotPlay() { OnVideoEnd(); }

    // Plays at the background music's volume, and silently when that is 0.
    void PlayAtMusicVolume();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The file of the grade or the school level, or empty when there is none on the device.
    QString DownloadedFile() const;
    AssetRef BuiltInClip() const;
    void PlayBuiltInClip();
    Routine LoadClip(AssetRef reference);
    void OnFailed();

    Kind _kind;
    AssetHandle<VideoClip> _assetHandler;
    bool _playsDownload = false;
};

class IntroPanel : public FramingVideoPanel
{
    Q_OBJECT
    QML_ELEMENT
    // By grade index from 1.
    ZOR_FIELD(QStringList, videoAssetRefs)
    // For school levels 3, 2 and any other.
    ZOR_FIELD(QStringList, thematicClipAssetRefs)

public:
    IntroPanel()
        : FramingVideoPanel(Kind::Intro)
    {
    }

protected:
    QStringList GradeClips() const override { return videoAssetRefs; }
    AssetRef TopicClip() const override { return ClipBySchoolLevel(thematicClipAssetRefs); }
    void OnPrepared() override { PlayAtMusicVolume(); }
    void OnVideoEnd() override;
};

class BeginPanel : public FramingVideoPanel
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QStringList, videoAssetRefs)
    ZOR_FIELD(QString, thematicClipAssetRef)
    ZOR_FIELD(Label*, lessonNumberLabel)
    ZOR_FIELD(Label*, lessonNameLabel)
    ZOR_FIELD(Label*, thematicTitleLabel)
    ZOR_FIELD(Label*, thematicNameLabel)

public:
    BeginPanel();

    // Writes the lesson's number and name, and brings them in as the clip of the grade index expects.
    void ShowInfo();
    bool IsCompleted() const { return _isCompleted; }

protected:
    QStringList GradeClips() const override { return videoAssetRefs; }
    AssetRef TopicClip() const override { return thematicClipAssetRef; }
    void OnPrepared() override;
    void OnVideoEnd() override;
    void OnCannotPlay() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnKeyDown(const KeyEvent& key) override;

private:
    bool _isCompleted = false;
    std::vector<Task> _entrance;
    QSizeF _numberSize;
    QSizeF _nameSize;
};

class OutroPanel : public FramingVideoPanel
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QStringList, videoRefs)
    ZOR_FIELD(QStringList, thematicClipRefs)

public:
    OutroPanel()
        : FramingVideoPanel(Kind::Outro)
    {
    }

protected:
    QStringList GradeClips() const override { return videoRefs; }
    AssetRef TopicClip() const override { return ClipBySchoolLevel(thematicClipRefs); }
    // The credits come a second before the end, counted in whole seconds. A clip that stands in for a broken download
    // brings them by its own time, and nothing brings them twice.
    void OnPrepared() override;
    void OnVideoEnd() override { }
    void OnCannotPlay() override { StartCredits(); }

private:
    void StartCredits();

    Task _creditsTimer;
};
