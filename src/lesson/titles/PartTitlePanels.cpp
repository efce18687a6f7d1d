/*
 * Announces a part and then has the lesson scene start it. The picture panel looks for a card
 * template by a ranked list of ids, loads it, and schedules the start once the card is up; the
 * video panel starts the part when its film ends or fails. A blank title starts the part at once
 * on either panel, and so does a template that is not found or cannot be made.
 */
#include "lesson/titles/PartTitlePanels.h"

#include "core/StringUtil.h"
#include "lesson/LessonScene.h"
#include "net/AssetUtil.h"
#include "services/AudioManager.h"

namespace {

constexpr double TitleCardTime = 4;
constexpr auto CustomPictureCard = "custom_sprite";

QString CardIdOf(const LessonPart& part)
{
    // A game of type 4 gets "game_4", and any other part gets "part_" and the name of its kind.
    const LessonPartType kind = LessonScene::KindOf(part);
    return kind == LessonPartType::QUIZ_GAME ? "game_" + part.type : "part_" + NameOf(kind);
}

void StartPartNow()
{
    LessonScene::Instance->StartContentDelayed(0);
}

} // namespace

void PartTitleComponent::SetDefaultTitle(const QString& text)
{
    // The template's own text was read in OnCreate, before any title replaced it.
    SetTitle(StringUtil::IsNullOrEmpty(_defaultText) ? text : _defaultText);
}

void PartTitleComponent::SetBackgroundImage(const QString& url)
{
    if (image)
        StartRoutine(LoadBackgroundImage(url));
}

// The address is taken by value because the routine goes on after its caller has returned, when a
// reference could dangle.
Routine PartTitleComponent::LoadBackgroundImage(QString url)
{
    AssetUtil::SpriteLoader loader(url);
    co_await loader;
    // After a failed load the picture is left as it was.
    if (!loader.Result.Error)
        image->SetSprite(loader.Sprite());
}

void PartTitleComponent::OnDisable()
{
    if (image)
        image->SetSprite(nullptr);
}

void PartTitlePanel::Show(const LessonPart& lessonPart, const QString& url)
{
    SetActive(true);
    const QString title = StringUtil::SmartTrim(lessonPart.title);
    // In order of preference. A usable picture address puts the custom card ahead of them all.
    QStringList ids{CardIdOf(lessonPart), title, lessonPart.outline, "default"};
    if (url.endsWith(".jpg", Qt::CaseInsensitive) || url.endsWith(".png", Qt::CaseInsensitive))
        ids.prepend(CustomPictureCard);
    const PartTitleSetting* setting = FindSetting(ids);
    if (StringUtil::IsNullOrEmpty(title) || !setting) {
        StartPartNow();
        return;
    }
    if (QStringList{"4", "6", "7", "8"}.contains(lessonPart.type))
        AudioManager::Instance->PlayIntroGameSound();
    StartRoutine(ShowCard(setting, title, url));
}

const PartTitleSetting* PartTitlePanel::FindSetting(const QStringList& ids) const
{
    // The ids form the outer loop, so their order decides and not that of the settings: a
    // "default" listed first still loses to a matching "game_4".
    for (const QString& id : ids) {
        const auto found = std::ranges::find(settings, id, &PartTitleSetting::cardId);
        if (found != settings.end())
            return *found;
    }
    return nullptr;
}

Routine PartTitlePanel::ShowCard(const PartTitleSetting* setting, QString title, QString url)
{
    // Held in a member so that it outlasts this routine; OnDisable releases it.
    _handle = Assets::Load<Layout>(setting->assetRef);
    co_await _handle;
    _component = Instantiate<PartTitleComponent>(_handle.Result(), this);
    if (!_component) {
        StartPartNow();
        co_return;
    }
    setting->overrideText ? _component->SetTitle(title) : _component->SetDefaultTitle(title);
    _component->SetActive(true);
    // Other templates ignore the address and keep their own picture.
    if (setting->cardId == CustomPictureCard)
        _component->SetBackgroundImage(url);
    // Counted from the moment the card shows, so a slow load does not shorten its time on screen.
    LessonScene::Instance->StartContentDelayed(TitleCardTime);
}

void PartTitlePanel::OnDisable()
{
    _handle.Release();
    // The pointer is null if no card was made or the card has already been destroyed.
    if (PartTitleComponent* card = std::exchange(_component, nullptr)) {
        card->SetActive(false);
        card->Destroy();
    }
}

void PartTitleVideoPanel::OnCreate()
{
    connect(videoPlayer, &VideoPlayer::prepared, this, [this] {
        // Read for each film as it becomes ready, so a volume changed since the last one takes
        // effect.
        const double volume = AudioManager::Instance->GetBackgroundVolume();
        videoPlayer->SetVolume(volume);
        videoPlayer->SetMuted(volume == 0);
        videoPlayer->Play();
    });
    connect(videoPlayer, &VideoPlayer::endReached, this, StartPartNow);
    // A film that cannot play must not hold up the lesson.
    connect(videoPlayer, &VideoPlayer::failed, this, StartPartNow);
}

void PartTitleVideoPanel::Show(const LessonPart& lessonPart, const QString& url)
{
    SetActive(true);
    title->SetText(StringUtil::SmartTrim(lessonPart.title));
    if (StringUtil::IsNullOrEmpty(title->Text())) {
        StartPartNow();
        return;
    }
    videoPlayer->SetUrl("file://" + url);
    videoPlayer->Prepare();
}
