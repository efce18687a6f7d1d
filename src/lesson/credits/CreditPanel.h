// The screen that closes a lesson. It makes the credits card, and lets the remote leave once the card has been seen.
#pragma once

#include "platform/Assets.h"
#include "platform/SceneObject.h"

class CreditPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The card templates. The junior one serves every lesson.
    ZOR_FIELD(QString, preSchoolAssetRef)
    ZOR_FIELD(QString, juniorSchoolAssetRef)
    ZOR_FIELD(QString, majorSchoolAssetRef)

public:
    CreditPanel() { ListenToInput(); }

protected:
    void OnEnable() override;
    void OnKeyDown(const KeyEvent& key) override;
    void OnKeyUp(const KeyEvent& key) override;

private:
    Routine ShowCard(AssetRef key);

    // Both by the template's key.
    std::map<AssetRef, AssetHandle<Layout>> _templates;
    std::map<AssetRef, SceneObject*> _components;
    // The screen may be left by key.
    bool _onCompleted = false;
};
