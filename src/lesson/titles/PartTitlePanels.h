// The two title cards that announce a part: its title on a picture for a few seconds, or over a video until that
// ends. Each then has the lesson scene start the part.
#pragma once

#include "data/LessonPlay.h"
#include "platform/Assets.h"
#include "platform/Picture.h"
#include "ui/controls/Label.h"

// Says which parts a card template is for.
class PartTitleSetting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    // "part_<kind>", "game_<type>", a part's title or outline, "custom_sprite" or "default".
    ZOR_FIELD(QString, cardId)
    ZOR_FIELD(QString, assetRef)
    // False lets a text of the template's own win over the part's title.
    ZOR_FIELD(bool, overrideText, true)
};

// The root of a card template.
class PartTitleComponent : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, title)
    ZOR_FIELD(Picture*, image)

public:
    void SetTitle(const QString& text) { title->SetText(text); }
    void SetDefaultTitle(const QString& text);
    void SetBackgroundImage(const QString& url);

protected:
    void OnCreate() override { _defaultText = title->Text(); }
    void OnDisable() override;

private:
    Routine LoadBackgroundImage(QString url);

    QString _defaultText;
};

class PartTitlePanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_LIST(PartTitleSetting, settings)

public:
    // `url` is the picture of the grade or the school level, or empty.
    void Show(const LessonPart& lessonPart, const QString& url);

protected:
    void OnDisable() override;

private:
    const PartTitleSetting* FindSetting(const QStringList& ids) const;
    Routine ShowCard(const PartTitleSetting* setting, QString title, QString url);

    AssetHandle<Layout> _handle;
    QPointer<PartTitleComponent> _component;
};

class PartTitleVideoPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(VideoPlayer*, videoPlayer)
    ZOR_FIELD(Label*, title)

public:
    void Show(const LessonPart& lessonPart, const QString& url);

protected:
    void OnCreate() override;
};
