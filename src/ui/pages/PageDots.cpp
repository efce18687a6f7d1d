/*
 * Makes page dots and lays them out afresh on each call. It keeps no state, so the caller holds
 * the list and passes the current page.
 */
#include "ui/pages/PageDots.h"

namespace PageDots {
namespace {

constexpr double DotSide = 30;
constexpr double DotPitch = 40;
constexpr double MoreDotScale = 0.55;

} // namespace

Picture* Create(QQuickItem* row, const SpritePtr& sprite)
{
    auto* dot = CreateObject<Picture>(row);
    dot->setSize({DotSide, DotSide});
    dot->SetSprite(sprite);
    return dot;
}

void Arrange(const QList<Picture*>& dots, int current)
{
    if (dots.isEmpty())
        return;
    const int count = int(dots.size());
    const int shown = std::clamp(int(dots.first()->parentItem()->width() / DotPitch), 1, count);
    // With 9 dots in a row 200 wide, 5 fit: page 4 shows dots 2 to 6, page 8 shows 4 to 8, and -1,
    // for no page, shows 0 to 4.
    const int first = std::clamp(current - shown / 2, 0, count - shown);
    const int last = first + shown - 1;
    for (int i = 0; i < count; ++i) {
        const bool inRow = i >= first && i <= last;
        dots[i]->SetActive(inRow);
        if (!inRow)
            continue;
        const bool moreFollow = (i == first && i > 0) || (i == last && i < count - 1);
        dots[i]->setScale(moreFollow ? MoreDotScale : 1);
        dots[i]->SetLocalPosition({(i - (first + last) / 2.0) * DotPitch, 0});
    }
}

} // namespace PageDots
