/*
 * For each part, Load empties all blocks, reads the part's guide and fills one block per entry,
 * making a new block only when none is free. The blocks' heights are added up to size the scrolled
 * list, and a change of font size lays out the same blocks again. Show and HideGuide slide the
 * sheet, with a flag that makes repeated calls harmless.
 */
#include "lesson/guide/TeacherGuidePanel.h"

#include "core/StringUtil.h"
#include "lesson/LessonScene.h"

namespace {

constexpr double MinGuideHeight = 520;
constexpr double BlockWidth = 480;
constexpr double BlockTextWidth = 450;
constexpr double BlockPadding = 20;

double ClampFontSize(double size)
{
    return std::clamp<double>(size, TeacherGuidePanel::FONT_SIZE_MIN, TeacherGuidePanel::FONT_SIZE_MAX);
}

} // namespace

double TeacherGuideItem::Create(const QString& value, double fontSize)
{
    IsUsed = true;
    content->setWidth(BlockTextWidth);
    content->SetFontSize(ClampFontSize(fontSize));
    content->SetText(StringUtil::SmartTrim(value));
    // The height is read only after width, font and text are set, because the wrapping depends on
    // them. A text 100 high gives a block of 120.
    const double blockHeight = content->implicitHeight() + BlockPadding;
    content->setHeight(blockHeight);
    setSize({BlockWidth, blockHeight});
    return blockHeight;
}

// The list gives no room to an inactive block.
void TeacherGuideItem::Clear()
{
    IsUsed = false;
    content->SetText({});
    SetActive(false);
}

void TeacherGuidePanel::Load()
{
    for (TeacherGuideItem* item : std::as_const(guideItems))
        item->Clear();
    const LessonPart* part = LessonScene::Instance->GetCurrentPart();
    // No current part and a part without a guide both give an empty guide, whose empty title
    // switches the button off.
    const LessonGuide guide = part ? part->guide.value_or(LessonGuide()) : LessonGuide();
    const QString title = StringUtil::SmartTrim(guide.title);
    guideEnabled = !StringUtil::IsNullOrEmpty(title);
    GuidedButton->SetActive(guideEnabled);
    GuidedPanel->SetActive(false);
    GuidedDetector->SetGuideable(guideEnabled);
    if (!guideEnabled)
        return;

    GuideTitle->SetText(title);
    double total = 0;
    for (const QString& entry : guide.contents) {
        if (TeacherGuideItem* item = FreeItem()) {
            item->SetActive(true);
            total += item->Create(StringUtil::ParserHTML(entry).join("<br>"), currentGuideFontSize);
        }
    }
    FitList(total);
}

TeacherGuideItem* TeacherGuidePanel::FreeItem()
{
    // Load frees all blocks first and this takes the first free one, so the entries keep their
    // order.
    const auto unused = std::ranges::find(guideItems, false, &TeacherGuideItem::IsUsed);
    if (unused != guideItems.end())
        return *unused;
    auto* item = Instantiate<TeacherGuideItem>(GuidedItem, GuidedParent);
    if (item)
        guideItems << item;
    return item;
}

void TeacherGuidePanel::ChangeFontSize(int step)
{
    const double size = ClampFontSize(currentGuideFontSize + step);
    // At the largest size a further step is clamped back to 64, so nothing is laid out again.
    if (size == currentGuideFontSize || std::ranges::none_of(guideItems, &TeacherGuideItem::IsUsed))
        return;
    currentGuideFontSize = size;
    double total = 0;
    for (TeacherGuideItem* item : std::as_const(guideItems)) {
        if (item->IsUsed)
            total += item->Create(item->Text(), size);
    }
    FitList(total);
}

void TeacherGuidePanel::FitList(double total) const
{
    GuidedParent->setSize({0, std::max(MinGuideHeight, total)});
}

void TeacherGuidePanel::Show()
{
    if (std::exchange(_guideShowing, true))
        return;
    GuidedScrollRect->setProperty("contentY", 0);
    Slide(LessonGuided, shownX);
}

void TeacherGuidePanel::HideGuide()
{
    if (std::exchange(_guideShowing, false))
        Slide(LessonGuided, hiddenX);
}

void TeacherGuidePanel::HideNoAnimation()
{
    _guideShowing = false;
    Put(LessonGuided, hiddenX);
}
