// Plays the pictures of a part's folder as a cross-fading slideshow.
#pragma once

#include "core/Singleton.h"
#include "lesson/slides/SlidePanel.h"

class PhotoSlidePanel : public SlidePanel, public Singleton<PhotoSlidePanel>
{
    Q_OBJECT
    QML_ELEMENT

public:
    void LoadGameAssets() override { uiPhotoSlide->LoadAssetsAsync(); }
    void NextPage() override;
    void PrevPage() override;
    void UpdateSleepDuration(int duration) override;
    // The slideshow was asked to go past its last page (1) or before its first (0).
    static void DidMovePage(int tag);

protected:
    void OnCreate() override { UIPhotoSlide::didMovePage = DidMovePage; }
    void OnDestroy() override { UIPhotoSlide::didMovePage = {}; }
    void OnEnable() override;
    void OnKeyUp(const KeyEvent& key) override;
};
