/*
 * Load turns the parts that have an outline text into a list of entries, and a click on an entry
 * jumps to its part. UpdateUI ticks the entry of the current part, and that tick is also where the
 * arrow keys start when no entry has the focus. Showing and hiding slide the panel and swap the
 * menu button for the outbound button.
 */
#include "lesson/outline/OutlinePanel.h"

#include "core/StringUtil.h"
#include "lesson/LessonScene.h"
#include "services/StudyManager.h"

namespace {

constexpr double MinOutlineHeight = 700;
constexpr double SubEntryFontStep = 5;

} // namespace

void OutlineItem::OnCreate()
{
    _defaultFont = title->FontFamily();
    connect(this, &Button::hoveredChanged, this, &OutlineItem::UpdateFont);
}

void OutlineItem::Create(const QString& text, int index)
{
    UpdateCheck(false);
    this->index = index;
    // A leading '#' marks a sub-entry: the sign is cut off, the title is indented with a tab and
    // its font made 5 smaller, so 30 becomes 25.
    const bool isSubEntry = text.startsWith('#');
    SetText(isSubEntry ? text.sliced(1) : text);
    title->SetText(isSubEntry ? '\t' + Text() : Text());
    if (isSubEntry)
        title->SetFontSize(title->FontSize() - SubEntryFontStep);
}

void OutlineItem::UpdateCheck(bool check)
{
    this->check->SetActive(check);
    uncheck->SetActive(!check);
    title->SetBold(check);
    // This comes after the tick is switched, since UpdateFont reads it.
    UpdateFont();
}

// A ticked entry keeps the font that the pointer gave it, for as long as it is ticked.
void OutlineItem::UpdateFont()
{
    if (Hovered())
        title->SetFontFamily(hoverFont);
    else if (!check->IsActive())
        title->SetFontFamily(_defaultFont);
}

void OutlineItem::OnClick() const
{
    LessonScene::Instance->JumpToPart(index);
}

void OutlinePanel::Load()
{
    for (OutlineItem* item : std::exchange(_items, {})) {
        item->SetActive(false);
        item->Destroy();
    }
    const LessonPlay* play = StudyManager::Instance->LessonPlay();
    if (!play)
        return;
    for (int i = 0; i < std::ssize(play->parts); ++i) {
        const QString text = play->parts[i] ? StringUtil::SmartTrim(play->parts[i]->outline) : QString();
        // The entry keeps the part's index, not its row. If only parts 0 and 2 have a text, the
        // second row jumps to part 2.
        if (!StringUtil::IsNullOrEmpty(text))
            AddItem(text, i);
    }
    const double entryHeight = _items.isEmpty() ? 0 : _items.first()->height();
    // Counts every entry as high as the first: 20 entries of 40 give 800, while 10 give 400 and
    // are raised to 700.
    itemParent->setHeight(std::max(MinOutlineHeight, entryHeight * double(_items.size())));
}

void OutlinePanel::AddItem(const QString& text, int index)
{
    if (auto* item = Instantiate<OutlineItem>(itemTemplate, itemParent)) {
        item->Create(text, index);
        _items << item;
    }
}

void OutlinePanel::UpdateUI(int currentIndex)
{
    for (OutlineItem* item : std::as_const(_items))
        item->UpdateCheck(item->index == currentIndex);
}

void OutlinePanel::Show()
{
    if (std::exchange(_isShowing, true))
        return;
    Slide(panel, openX);
    UpdateStatus();
}

void OutlinePanel::Hide()
{
    if (!std::exchange(_isShowing, false))
        return;
    // The keys start from the current part again at the next opening.
    for (OutlineItem* item : std::as_const(_items))
        item->setFocus(false);
    Slide(panel, closedX);
    UpdateStatus();
}

void OutlinePanel::HideNoAnimation()
{
    Hide();
    // Placing the panel directly also covers the case where Hide returned early because it was
    // already closed.
    Put(panel, closedX);
}

void OutlinePanel::UpdateStatus()
{
    outboundButton->SetActive(_isShowing);
    LessonScene::Instance->menuButton->SetActive(!_isShowing);
}

bool OutlinePanel::InterceptKey(const KeyEvent& key)
{
    static const QList<Qt::Key> keys{Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    if (!_isShowing || !keys.contains(key.key))
        return false;
    // From the focused entry, else from the current part's.
    const auto has = [&](auto condition) { return std::find_if(_items.cbegin(), _items.cend(), condition); };
    auto from = has([](const OutlineItem* item) { return item->hasActiveFocus(); });
    if (from == _items.cend())
        from = has([](const OutlineItem* item) { return item->check->IsActive(); });
    // With no starting entry this is -1, so Down goes to the first entry and Up to the last.
    const qsizetype at = from == _items.cend() ? -1 : from - _items.cbegin();
    const qsizetype last = _items.size() - 1;
    qsizetype to = key.key == Qt::Key_Home ? 0 : last;
    if (key.key == Qt::Key_Up)
        to = at < 0 ? last : at - 1;
    else if (key.key == Qt::Key_Down)
        to = at + 1;
    // Up on the first entry gives -1 and leaves the focus where it is. In an empty list last is
    // -1, so no key finds a target.
    if (to >= 0 && to <= last)
        _items[to]->forceActiveFocus(Qt::OtherFocusReason);
    return true;
}

void OutlinePanel::OnHomeClick()
{
    LessonScene::Instance->GoToHomeScreen();
}

void OutlinePanel::SettingbtnClick()
{
    Hide();
    settingModal->SetActive(true);
}
