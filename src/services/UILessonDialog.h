// The lesson card: one button that downloads a lesson, shows how far that has come, and then starts it.
#pragma once

#include "data/Lesson.h"
#include "data/UserRecords.h"
#include "ui/controls/Button.h"
#include "ui/dialogs/Dialogs.h"

class UILessonDialog : public UIDialog
{
    Q_OBJECT
    QML_ELEMENT

public:
    enum Step { Download, Downloading, Retry, Start, Locked, NotOpened };
    Q_ENUM(Step)

    ZOR_FIELD(Label*, lessonOrder)
    ZOR_FIELD(Label*, lessonName)
    ZOR_FIELD(Graphic*, progress)
    ZOR_FIELD(Label*, buttonText)
    ZOR_FIELD(Button*, button)
    // What the button stands for now, for the layout to choose its colour and icon.
    ZOR_STATE(Step, step, CurrentStep, Download)

public:
    struct Options
    {
        std::function<void(const ::Lesson&)> OnStart{};
        // Reports through SetProgress, SetSuccess and SetFailed.
        std::function<void(UILessonDialog*)> OnDownload{};
    };

    UILessonDialog* Show(const ::Lesson& lesson, const Options& options);
    Q_INVOKABLE void OnClick();

    void SetDownloading();
    void SetProgress(float value);
    void SetSuccess();
    void SetFailed();

    bool MustDownload() const { return _mustDownload; }
    // A package that is on the device already is to be replaced.
    bool WantsFreshPackage() const { return _wantsFreshPackage; }
    const QString& ZipPath() const { return _zipPath; }
    const ::Lesson& Lesson() const { return _lesson; }

private:
    void Enter(Step next);

    ::Lesson _lesson;
    QString _zipPath;
    bool _mustDownload = true;
    bool _wantsFreshPackage = false;
    Options _options;
    std::optional<ZORUser> userData;
    QColor _defaultTextColor;
};
