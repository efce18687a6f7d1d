// The first scene. It finds out whether the server is within reach and whether the app is up to date, brings the
// media and the reference tables up to date, and goes on to the sign-in or, offline, straight to the home screen.
#pragma once

#include "net/ServerRecords.h"
#include "platform/Assets.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"

class SplashScene : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, messageLabel)
    ZOR_FIELD(SceneObject*, sliderContainer)
    ZOR_FIELD(Slider*, slider)
    // A layout that is never shown. Loading it brings the remote media into the cache.
    ZOR_FIELD(QString, updateAssetRef)

protected:
    void OnStart() override;

private:
    // A piece of media that frames the lessons of a grade or a school level, waiting to be downloaded.
    struct UpdateAsset
    {
        QString AssetKey;
        QString Url;
        QString Version;
    };

    Routine CheckInternetConnection();
    Routine IsOnlineMode();
    Routine CheckVersion();
    Routine DownloadUpdate(PlatformUpdateLoad platform);
    void OnUpdateFailed(bool required);

    void CheckUpdateAssets();
    void OnRemoteContentInitialized(bool succeeded);
    Routine CheckForUpdateAssets();
    Routine DownloadUpdateObject();
    void OnUpdateAssetsCompleted();

    Routine SyncData();
    Routine SyncRoles();
    Routine SyncGrades();
    Routine SyncThematics();
    Routine SyncProvinces();
    Routine SyncDistricts();
    Routine SyncSchoolLevels();
    Routine SyncSchools();
    template <class Load, class Row>
    Routine SyncTable(QString path, Row (Load::*convert)() const,
        void (SplashScene::*afterwards)(const std::vector<Load>&) = nullptr);

    void AddGradeUpdateAssets(const std::vector<GradeLoad>& data);
    void AddSchoolLevelUpdateAssets(const std::vector<SchoolLevelLoad>& data);
    template <class Load>
    void AddUpdateAssets(const std::vector<Load>& data, const std::array<QString (*)(int), 5>& keys);
    Routine DownloadUpdateAssets();
    static void LoadSignInScene();

    void BeginProgress(const QString& message);
    // The text takes the percentage as its %1.
    void ShowProgress(const QString& text, double fraction);

    AssetHandle<Layout> _updateHandle;
    std::vector<UpdateAsset> _updateAssets;
};
