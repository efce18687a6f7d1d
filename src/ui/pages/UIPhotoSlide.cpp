#include "ui/pages/UIPhotoSlide.h"

#include <cmath>

namespace {

// Two half-faded pictures would let the background flash through. So the old one stays opaque under the new one
// until that nearly covers it: with this power of the progress, at most 3% of the background ever shows.
constexpr double LateFadePower = 12;

} // namespace

void UIPhotoSlide::AddItem(const QString& imagePath, int index)
{
    if (index == 0)
        MakeFirstPageCurrent();
    PagedView::AddItem(imagePath);
}

SceneObject* UIPhotoSlide::CreatePage(const SpritePtr& sprite)
{
    auto* page = Instantiate(itemTemplate, contentView);
    Picture* picture = page ? FindIn<Picture>(page) : nullptr;
    if (!picture) {
        Log::Warning("The slideshow has no page template with a picture.");
        return page;
    }
    page->SetActive(false);
    picture->SetPreload(true);
    picture->SetSprite(sprite);
    return page;
}

void UIPhotoSlide::ArrangePages()
{
    for (int i = 0; i < PageCount(); ++i) {
        if (SceneObject* page = _items[size_t(i)].object) {
            page->setZ(0);
            page->setOpacity(i == ShownPage() ? 1 : 0);
            page->SetActive(i == ShownPage());
        }
    }
}

Tween UIPhotoSlide::MoveTo(int index)
{
    const QPointer<SceneObject> from = _items[size_t(ShownPage())].object;
    const QPointer<SceneObject> to = _items[size_t(index)].object;
    if (to) {
        to->setZ(1);
        to->SetActive(true);
    }
    return Value(0, 1, fadeDuration, [from, to](double progress) {
        if (!from || !to || from == to)
            return;
        from->setOpacity(1 - std::pow(progress, LateFadePower));
        to->setOpacity(progress);
    });
}

Routine UIPhotoSlide::LoadDots()
{
    if (Assets::IsValid(dotActiveRef)) {
        const auto active = Assets::Load<Sprite>(dotActiveRef);
        co_await active;
        SetDotActiveSprite(active.Result());
    }
    if (Assets::IsValid(dotInactiveRef)) {
        const auto inactive = Assets::Load<Sprite>(dotInactiveRef);
        co_await inactive;
        SetDotInactiveSprite(inactive.Result());
    }
    Log::Info("Start load PhotoSlide assets...");
}
