// Plays one video file at a time, with its sound, keeping its aspect ratio. Videos run in real time, not on the app's
// clock. The player stops when it is deactivated, and no event of an earlier file ever arrives after a change of file.
#pragma once

#include "platform/SceneObject.h"

struct mpv_event;
struct mpv_handle;
class VideoSurface;

// A built-in video, as the asset loader gives it.
struct VideoClip
{
    QString path;
};
using VideoClipPtr = std::shared_ptr<const VideoClip>;

class VideoPlayer : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // Covers the whole item, cutting off what does not fit, where it would otherwise leave black bars.
    ZOR_FIELD(bool, crop)
    // A picture of the current file is on screen.
    ZOR_STATE(bool, showing, Showing)

public:
    explicit VideoPlayer(QQuickItem* parent = nullptr);
    ~VideoPlayer() override;

    // A local file, as a path or as "file://" + path. Another file stops the one that plays.
    void SetUrl(const QString& url);
    void SetClip(const VideoClipPtr& clip);
    const QString& Path() const { return _path; }

    // Opens the file and shows its first picture; then comes prepared() or failed(). Nothing when already prepared.
    void Prepare();
    // Prepares first when needed. A video that has reached its end starts again.
    void Play();
    void Pause();
    // Closes the file: the player is no longer prepared.
    void Stop();
    // Not asked to prepare since the file was set, or stopped, or broken.
    bool IsClosed() const { return _state == State::Closed; }
    bool IsPrepared() const { return _state == State::Prepared; }
    bool IsPlaying() const { return IsPrepared() && _playing; }

    double Time() const { return _time; }
    void SetTime(double seconds);
    // All 0 until the player is prepared.
    double Length() const { return _length; }
    double FrameRate() const { return _frameRate; }
    qint64 FrameCount() const { return qRound64(_length * _frameRate); }
    // Pictures that came too late to be shown, since the file was opened.
    qint64 DroppedFrames() const { return _droppedFrames; }

    double Volume() const { return _volume; }
    void SetVolume(double volume);
    bool IsMuted() const { return _muted; }
    void SetMuted(bool muted);

Q_SIGNALS:
    void prepared();
    // The video stays on its last picture, and is no longer playing.
    void endReached();
    void failed();
    void timeChanged();

protected:
    void OnDisable() override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    enum class State { Closed, Opening, Measuring, Prepared };

    bool Open();
    void Command(const QByteArrayList& words, quint64 replyId = 0);
    void SetOption(const char* name, const QByteArray& value);
    void ApplySound();
    void HandleEvents();
    void Handle(const mpv_event& event);
    void HandleProperty(const mpv_event& event);
    void CheckOpening();
    void Fail();
    void DrawFrame();

    mpv_handle* _mpv = nullptr;
    std::unique_ptr<VideoSurface> _surface;
    QString _path;
    State _state = State::Closed;
    // Tags requests, so that answers about an earlier file are recognised.
    quint64 _request = 0;
    // The library numbers the files it is given: the one we want, the one it is on, and the last to start or fail.
    qint64 _wantedEntry = -1;
    qint64 _currentEntry = -1;
    qint64 _startedEntry = -1;
    qint64 _failedEntry = -1;
    qint64 _droppedFrames = 0;
    double _time = 0;
    double _length = 0;
    double _frameRate = 0;
    double _volume = 1;
    bool _muted = false;
    bool _playing = false;
    bool _seeking = false;
    bool _ended = false;
};
