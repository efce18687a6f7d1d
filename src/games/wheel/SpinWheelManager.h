// A prize wheel: slices drawn by weight, a fast phase and a slowing phase that ends with the drawn slice under the
// pointer, a pointer that flaps with a tick for every slice it passes, and a ring that marks whose turn it is.
//
// Behaviour keeps the slices and the angles; the layout draws `generated`, one entry for each slice, on `wheel`.
#pragma once

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Graphic.h"

struct SpinItem
{
    // Empty shows "item " and the slice's index.
    QString text{};
    // The catalogue key of a picture for the slice, if any.
    QString icon{};
    // The slice's weight in the draw.
    int chance = 1;
    QColor color = Qt::white;
};

class SpinWheelManager : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    // The turning part, and the pointer that flaps.
    ZOR_FIELD(SceneObject*, wheel)
    ZOR_FIELD(SceneObject*, handle)
    // The ring of the turn highlight.
    ZOR_FIELD(Graphic*, effectImage)
    ZOR_FIELD(QString, beepSoundRef)
    ZOR_FIELD(bool, reverseWheelRotation)
    ZOR_FIELD(bool, reverseHandleRotation)
    // In degrees a second.
    ZOR_FIELD(double, spinSpeed, 400)
    ZOR_FIELD(double, minSpinSpeed, 40)
    // Full turns in a spin: all but two at full speed, and the last two, with the way to the slice, slowing down.
    ZOR_FIELD(int, spinRounds, 7)
    // Slices get random colours in place of their own.
    ZOR_FIELD(bool, randomColor, true)
    // One entry for each slice, in wheel order: text, icon, color, and the angles `from`, `middle` and `sweep` in
    // degrees, anticlockwise from the right on the unturned wheel. Slice i begins at 90 + sweep × i.
    ZOR_STATE(QVariantList, generated, Generated)
    ZOR_STATE(double, itemDegree, ItemDegree, 120)

public:
    static constexpr int MinimumItems = 3;
    // Where the pointer stands, in degrees anticlockwise from the right of the wheel.
    static constexpr double PointerAngle = 180;

    // Starts a spin, unless one is running.
    Q_INVOKABLE virtual void OnSpinButtonClick();
    bool IsWheelSpinning() const { return isSpinning || isSpinningFianl; }
    // Stops at once where the wheel is, without a result.
    void Stop();
    virtual void OnFinishedSpin();

    // Rebuilds the slices from `items`. Nothing changes when they are fewer than three or a chance is negative.
    void AutoGenerateSpin();
    void AddSlice(const QString& text, const QString& icon, int chance, const QColor& color);
    void RemoveSlice(int index);
    Q_INVOKABLE void PlayEffectImage();
    Q_INVOKABLE void TestAddRandomSlice();
    Q_INVOKABLE void TestRemoveLastSlice();

    // The slice that a number from 0 up to 1000 draws, each slice having its chance's share of that range.
    static int DrawIndex(const std::vector<SpinItem>& items, int r);
    // The angle at which the wheel stops with the middle of the slice under the pointer, before the direction.
    double FinalRotation(int index) const { return -270 - ItemDegree() * (index + 0.5); }

    std::vector<SpinItem> items;
    std::function<void(int)> onFinish;
    // May refuse a drawn slice, which is then drawn again.
    std::function<bool(int)> conditionResult;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

private:
    void Spin();
    void Step(double seconds);
    void TurnTo(double rotation);
    void AdjustHandleRotation();
    bool CanAcceptAnything() const;

    AudioClipPtr _beepClip;
    AssetHandle<AudioClip> _beepHandle;
    AudioSource beepAudio;
    std::vector<Task> _effectTweens;
    Task _frames;
    Clock::Time _lastFrame{};

    bool isSpinning = false;
    bool isSpinningFianl = false;
    int mSpinCount = 0;
    double rotationSpin = 0;
    bool tickSFXPlayed = false;
    double finalRotation = 0;
    double mFinalSpinSpeed = 0;
    int selectedItem = 0;
};
