/*
 * Each time the screen is enabled it hides the cards made so far and starts a routine that loads
 * the template if needed, makes its card once and shows it. The keys move on to the next part only
 * after the delay has run out.
 */
#include "lesson/credits/CreditPanel.h"

#include "lesson/LessonScene.h"
#include "lesson/credits/CreditComponent.h"

namespace {

constexpr double CreditKeyDelay = 3;

} // namespace

void CreditPanel::OnEnable()
{
    for (const auto& [key, card] : _components)
        card->SetActive(false);
    _onCompleted = false;
    StartRoutine(ShowCard(juniorSchoolAssetRef));
}

Routine CreditPanel::ShowCard(AssetRef key)
{
    if (!_components.contains(key)) {
        AssetHandle<Layout>& layout = _templates[key];
        // A load that has already succeeded is kept; in any other state it starts again.
        if (!layout.Succeeded())
            layout = Assets::Load<Layout>(key);
        co_await layout;
        auto* card = Instantiate<CreditComponent>(layout.Result(), this);
        if (!card) {
            LessonScene::Instance->NextPart();
            co_return;
        }
        _components[key] = card;
    }
    _components[key]->SetActive(true);
    co_await Seconds(CreditKeyDelay);
    _onCompleted = true;
}

void CreditPanel::OnKeyDown(const KeyEvent& key)
{
    if (_onCompleted && (key.key == Qt::Key_Right || key.key == Qt::Key_Return))
        LessonScene::Instance->NextPart();
}

void CreditPanel::OnKeyUp(const KeyEvent& key)
{
    if (_onCompleted && key.key == Qt::Key_PageDown)
        LessonScene::Instance->NextPart();
}
