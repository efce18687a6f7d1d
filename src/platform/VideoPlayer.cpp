/*
 * Plays one video file through the mpv library and shows its pictures as a scene item. Opening
 * goes from Closed through Opening and Measuring to Prepared, driven by the library's events.
 * Commands are asynchronous, and the library's callbacks only queue work for the item's own
 * thread. Each opening and each stop takes a new request number, by which late replies are
 * recognised and dropped. Stopping keeps the library handle for the next file.
 */
#include "platform/VideoPlayer.h"

#include "platform/Background.h"
#include "platform/Mpv.h"
#include "platform/Picture.h"
#include "platform/Stage.h"
#include "platform/VideoSurface.h"

#include <QFileInfo>
#include <QSGImageNode>

#include <cmath>

namespace {

// Videos come from downloaded packages: the library is to open that one file, and to read and run nothing else.
constexpr std::pair<const char*, const char*> VideoOptions[] = {{"vo", "libmpv"}, {"keep-open", "yes"},
    {"hr-seek", "yes"}, {"audio-fallback-to-null", "yes"}, {"config", "no"}, {"load-scripts", "no"}, {"ytdl", "no"},
    {"osc", "no"}, {"load-stats-overlay", "no"}, {"load-osd-console", "no"}, {"load-auto-profiles", "no"},
    {"access-references", "no"}, {"demuxer", "lavf"}, {"sid", "no"}, {"sub-auto", "no"}, {"cover-art-auto", "no"},
    {"osd-level", "0"}, {"video-timing-offset", "0"}, {"audio-client-name", "ZOR"}, {"idle", "yes"}, {"pause", "yes"}};

// Used when the container names no frame rate above zero.
constexpr double AssumedFrameRate = 30;

qint64 EntryIdOf(const mpv_node& reply)
{
    // The format is tested first, because only a map has a valid list in the union. Without the
    // key the result is -1, which means no entry.
    for (int i = 0; reply.format == MPV_FORMAT_NODE_MAP && i < reply.u.list->num; ++i) {
        if (qstrcmp(reply.u.list->keys[i], "playlist_entry_id") == 0)
            return reply.u.list->values[i].u.int64;
    }
    return -1;
}

} // namespace

VideoPlayer::VideoPlayer(QQuickItem* parent)
    : SceneObject(parent)
{
    // Without this flag Qt never asks the item for a paint node.
    setFlag(ItemHasContents);
}

VideoPlayer::~VideoPlayer()
{
    if (!_mpv)
        return;
    // First no more wake-ups may reach this object, then the surface goes, because it was made
    // from the handle and must not outlive it.
    Mpv().SetWakeupCallback(_mpv, nullptr, nullptr);
    _surface.reset();
    // Shutting down waits for the sound card and the decoder's threads.
    Background::Run([mpv = _mpv] { Mpv().TerminateDestroy(mpv); }, [] {});
}

void VideoPlayer::SetUrl(const QString& url)
{
    const QString path = url.startsWith("file://") ? url.mid(7) : url;
    if (path == _path)
        return;
    Stop();
    _path = path;
}

void VideoPlayer::SetClip(const VideoClipPtr& clip)
{
    SetUrl(clip ? clip->path : QString());
}

void VideoPlayer::Prepare()
{
    if (_state != State::Closed)
        return;
    _state = State::Opening;
    const quint64 request = ++_request;
    const QFileInfo file(_path);
    if (!file.isFile() || !Open()) {
        // The failure is reported later, not from inside Prepare. If the player is stopped or
        // given another file meanwhile, the number has changed and nothing is reported.
        WhileAlive().DelayAction(0, [this, request] {
            if (request == _request)
                Fail();
        });
        return;
    }
    // The file is loaded paused; playing begins only once it is prepared.
    SetOption("pause", "yes");
    SetOption("panscan", crop ? "1" : "0");
    ApplySound();
    Command({"loadfile", QFile::encodeName(file.absoluteFilePath())}, request);
}

void VideoPlayer::Play()
{
    if (_ended)
        SetTime(0);
    // Remembered while the file opens, so that it starts by itself when prepared.
    _playing = true;
    if (IsPrepared())
        SetOption("pause", "no");
    else
        Prepare();
}

void VideoPlayer::Pause()
{
    _playing = false;
    SetOption("pause", "yes");
}

void VideoPlayer::Stop()
{
    if (_state != State::Closed)
        Command({"stop"});
    _state = State::Closed;
    // Makes the replies still under way count as old.
    ++_request;
    _wantedEntry = -1;
    _droppedFrames = 0;
    _time = _length = _frameRate = 0;
    _playing = _seeking = _ended = false;
    SetShowing(false);
    update();
}

void VideoPlayer::SetTime(double seconds)
{
    if (!IsPrepared())
        return;
    // In a clip of 10 s, 12 becomes 10 and -1 becomes 0.
    const double time = std::clamp(seconds, 0.0, _length);
    // Seeking to the end again would clear _ended and announce the end a second time.
    if (_ended && time >= _length)
        return;
    _time = time;
    // Until playback restarts, reported times may still belong to the old position and are
    // ignored.
    _seeking = true;
    _ended = false;
    Command({"seek", QByteArray::number(_time, 'f', 3), "absolute+exact"});
    Q_EMIT timeChanged();
}

void VideoPlayer::SetVolume(double volume)
{
    _volume = std::clamp(volume, 0.0, 1.0);
    ApplySound();
}

void VideoPlayer::SetMuted(bool muted)
{
    _muted = muted;
    ApplySound();
}

void VideoPlayer::OnDisable()
{
    Stop();
}

bool VideoPlayer::Open()
{
    // After a failed attempt the handle stays without a surface, so later calls give false and do
    // not try again.
    if (_mpv)
        return _surface != nullptr;
    if (!MpvLibrary::Get())
        return false;
    _mpv = Mpv().Create();
    if (!_mpv)
        return false;
    const bool openGl = Stage::Instance().IsGpuRendered();
    // These have to be set before Initialize, which already acts on some of them, such as whether
    // to read configuration files.
    for (const auto& [name, value] : VideoOptions)
        Mpv().SetOptionString(_mpv, name, value);
    if (openGl)
        Mpv().SetOptionString(_mpv, "hwdec", "auto-copy-safe");
    else
        Mpv().SetOptionString(_mpv, "profile", "sw-fast");
    // Whoever silences the app's other sounds this way means the videos too.
    if (qEnvironmentVariable("SDL_AUDIODRIVER") == "dummy")
        Mpv().SetOptionString(_mpv, "ao", "null");
    if (Mpv().Initialize(_mpv) < 0)
        return false;

    Mpv().ObserveProperty(_mpv, 0, "time-pos", MPV_FORMAT_DOUBLE);
    Mpv().ObserveProperty(_mpv, 0, "eof-reached", MPV_FORMAT_FLAG);
    Mpv().ObserveProperty(_mpv, 0, "frame-drop-count", MPV_FORMAT_INT64);
    // The library calls this from its own threads and forbids calling it back from there, so the
    // events are fetched later on the item's thread.
    const auto wake = [](void* self) {
        QMetaObject::invokeMethod(static_cast<VideoPlayer*>(self), &VideoPlayer::HandleEvents, Qt::QueuedConnection);
    };
    Mpv().SetWakeupCallback(_mpv, wake, this);
    const auto draw = [this] {
        if (_surface && _surface->HasNewFrame())
            DrawFrame();
    };
    _surface = VideoSurface::Create(
        _mpv, openGl, [this, draw] { QMetaObject::invokeMethod(this, draw, Qt::QueuedConnection); });
    return _surface != nullptr;
}

void VideoPlayer::Command(const QByteArrayList& words, quint64 replyId)
{
    // Before the library is open commands are dropped. Volume and mute are kept in members, and
    // Prepare sends them.
    if (!_surface)
        return;
    std::vector<const char*> arguments;
    for (const QByteArray& word : words)
        arguments.push_back(word.constData());
    // The library finds the end of the list by this null.
    arguments.push_back(nullptr);
    Mpv().CommandAsync(_mpv, replyId, arguments.data());
}

void VideoPlayer::SetOption(const char* name, const QByteArray& value)
{
    Command({"set", name, value});
}

// A volume of 0.125 is sent as 50.0, because 0.5 cubed is 0.125.
void VideoPlayer::ApplySound()
{
    // The library's volume is cubic, where the app's is linear.
    SetOption("volume", QByteArray::number(100 * std::cbrt(_volume), 'f', 1));
    SetOption("mute", _muted ? "yes" : "no");
}

void VideoPlayer::HandleEvents()
{
    // One wake-up may stand for several events, so they are fetched until none is left. The zero
    // means no waiting.
    for (;;) {
        const mpv_event* event = Mpv().WaitEvent(_mpv, 0);
        if (event->event_id == MPV_EVENT_NONE)
            return;
        Guarded([&] { Handle(*event); });
    }
}

void VideoPlayer::Handle(const mpv_event& event)
{
    switch (event.event_id) {
    case MPV_EVENT_COMMAND_REPLY:
        // Only loadfile is sent with the current number; replies to other commands and older files
        // end here.
        if (event.reply_userdata != _request)
            return;
        if (event.error < 0)
            Fail();
        else
            _wantedEntry = EntryIdOf(static_cast<mpv_event_command*>(event.data)->result);
        break;
    case MPV_EVENT_START_FILE:
        _currentEntry = static_cast<mpv_event_start_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_END_FILE:
        // A file that is kept open ends by itself only when it cannot be played.
        _failedEntry = static_cast<mpv_event_end_file*>(event.data)->playlist_entry_id;
        break;
    case MPV_EVENT_PLAYBACK_RESTART:
        // Comes when playback is ready after loading as well as after a seek.
        _startedEntry = _currentEntry;
        // The end may have been reached before this seek too, and then no change would be announced.
        if (std::exchange(_seeking, false))
            Mpv().GetPropertyAsync(_mpv, _request, "eof-reached", MPV_FORMAT_FLAG);
        break;
    case MPV_EVENT_GET_PROPERTY_REPLY:
        if (event.reply_userdata == _request)
            HandleProperty(event);
        break;
    case MPV_EVENT_PROPERTY_CHANGE:
        // Changes seen earlier are dropped, which is why CheckOpening asks for the values itself.
        if (IsPrepared())
            HandleProperty(event);
        break;
    default:
        break;
    }
    CheckOpening();
}

// Runs after most events, because the start or failure of an entry may be announced before the
// reply that tells which entry is wanted. Comparing the stored ids makes the order unimportant.
void VideoPlayer::CheckOpening()
{
    if (_wantedEntry < 0)
        return;
    if (_failedEntry == _wantedEntry) {
        Fail();
    } else if (_state == State::Opening && _startedEntry == _wantedEntry) {
        // Leaving Opening keeps later events from asking again. The duration is asked after the
        // frame rate because its reply makes the player prepared, and the end is asked last so
        // that it is announced after that.
        _state = State::Measuring;
        Mpv().GetPropertyAsync(_mpv, _request, "container-fps", MPV_FORMAT_DOUBLE);
        Mpv().GetPropertyAsync(_mpv, _request, "duration", MPV_FORMAT_DOUBLE);
        Mpv().GetPropertyAsync(_mpv, _request, "eof-reached", MPV_FORMAT_FLAG);
    }
}

void VideoPlayer::HandleProperty(const mpv_event& event)
{
    const auto& property = *static_cast<mpv_event_property*>(event.data);
    const QByteArrayView name(property.name);
    // An unavailable property arrives in another format and counts as 0, which leads to the
    // assumed frame rate or a length of 0.
    const double number = property.format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(property.data) : 0;
    if (name == "container-fps") {
        _frameRate = number > 0 ? number : AssumedFrameRate;
    } else if (name == "duration") {
        _length = std::max(number, 0.0);
        _state = State::Prepared;
        DrawFrame();
        if (_playing)
            SetOption("pause", "no");
        Q_EMIT prepared();
    } else if (property.format == MPV_FORMAT_INT64) {
        // Handled before the next test, so the count stays current during a seek too.
        _droppedFrames = *static_cast<int64_t*>(property.data);
    } else if (_seeking || _ended) {
        return;
    } else if (property.format == MPV_FORMAT_DOUBLE) {
        // The other two numbers of this format were picked out by name above, so this is the
        // playing time.
        _time = std::max(number, 0.0);
        Q_EMIT timeChanged();
    } else if (property.format == MPV_FORMAT_FLAG && *static_cast<int*>(property.data)) {
        Pause();
        // Set before the signals, so that a listener that calls Play starts again from 0. The last
        // reported time may fall short of the length, hence the assignment below.
        _ended = true;
        _time = _length;
        Q_EMIT timeChanged();
        Q_EMIT endReached();
    }
}

void VideoPlayer::Fail()
{
    Log::Warning(QString("Cannot play the video '%1'.").arg(_path));
    // Stops first, so that a listener finds the player closed and can prepare it again.
    Stop();
    Q_EMIT failed();
}

// The picture is made in device pixels: 320 x 180 units at a scale of 1.5 give 480 x 270. Neither
// side goes below 16.
void VideoPlayer::DrawFrame()
{
    // The library waits for each picture to be taken, wanted or not.
    _surface->Draw((size() * Stage::Instance().PixelScale()).toSize().expandedTo({16, 16}));
    // A picture that arrives after a stop is taken but not shown.
    if (IsPrepared()) {
        SetShowing(true);
        update();
    }
}

void VideoPlayer::geometryChange(const QRectF& now, const QRectF& before)
{
    SceneObject::geometryChange(now, before);
    // A paused video brings no new picture by itself, so a new size needs a redraw; a mere move
    // does not.
    if (IsPrepared() && now.size() != before.size())
        DrawFrame();
}

QSGNode* VideoPlayer::updatePaintNode(QSGNode* node, UpdatePaintNodeData*)
{
    // Qt may call this on its render thread, but the item's thread is blocked meanwhile, so the
    // members can be read.
    QSGTexture* texture = Showing() ? _surface->Texture(*window()) : nullptr;
    if (!texture) {
        // Returning null tells Qt that nothing is drawn, and the old node is ours to delete.
        delete node;
        return nullptr;
    }
    auto* image = node ? static_cast<QSGImageNode*>(node) : window()->createImageNode();
    // The node deletes its previous texture when it gets a new one, and the last when it is
    // destroyed.
    image->setOwnsTexture(true);
    image->setFiltering(QSGTexture::Linear);
    image->setTexture(texture);
    PlaceImageNode(*image, boundingRect());
    return image;
}
