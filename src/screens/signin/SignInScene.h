// The sign-in screen. It signs a teacher in, fetches the lesson list and the packs of music and pictures, and goes on
// to the home screen. It also shows the server's notice, and hosts the sign-up form.
#pragma once

#include "screens/signin/RegisterDialog.h"
#include "ui/controls/InputField.h"
#include "ui/forms/UICheckBox.h"

class SignInScene : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(InputField*, inputEmail)
    ZOR_FIELD(InputField*, inputPassword)
    ZOR_FIELD(UICheckBox*, chkRememberMe)
    ZOR_FIELD(SceneObject*, signUpPanel)
    ZOR_FIELD(RegisterDialog*, signUpDialog)
    // A sign-in is running.
    ZOR_STATE(bool, isSignIn, IsSignIn)

public:
    Q_INVOKABLE void OnLoginClick();
    Q_INVOKABLE void OnTrialClick();
    Q_INVOKABLE void OnShowPassword(bool isShow);
    Q_INVOKABLE void OnRegisterClick() { signUpPanel->SetActive(true); }
    Q_INVOKABLE void OnCloseSignUpClick() { signUpPanel->SetActive(false); }
    Q_INVOKABLE void OnRegisterSubmit(const PreSignUpEvent& event) { signUpDialog->Show(event); }
    Q_INVOKABLE void OnCloseClick();

protected:
    void OnStart() override;

private:
    void RecallLogin();
    void ShowWelcomeAlert() { StartRoutine(LoadNotify()); }
    Routine LoadNotify();

    // False when one is running already.
    bool BeginSignIn();
    void FailSignIn(const QString& message);
    Routine SendLogin(QString email, QString password, bool isTrial);
    void SaveLogin(const QString& email, const QString& password, bool isTrial);

    Routine LoadAssets(UserLoad userData);
    static Routine LoadLessons();
    static Lesson ConvertToLesson(const LessonItem& item);
    static Routine LoadAudioAssets(UserLoad userData);
    static Routine LoadBackgroundAssets(UserLoad userData);
    static Routine UpdatePack(QString storageKey, std::optional<AssetController> pack, QString prefix);
    static Routine DownloadAssets(QString storageKey, QString url, QString prefix, QString version);
};
