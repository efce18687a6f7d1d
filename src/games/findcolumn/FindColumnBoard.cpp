/*
 * Shows crossword rows as letter cells and keeps the state of each row. BoxRowAnswer owns the rows
 * and lends each item a pointer; the item turns the right answer into cells, and RowAnswer reuses
 * or creates their views and shifts them to the common column. A state change is written to the
 * row first, then copied into its cells, which repaint from it. A tap on a cell comes back through
 * the handlers as the row's pointer, valid only until the box gets new rows.
 */
#include "games/findcolumn/FindColumnBoard.h"

#include "core/StringUtil.h"

namespace {

constexpr double CellEntranceDistance = 100;
constexpr double CellEntranceStagger = 0.1;
constexpr double CellEntranceTime = 0.5;
constexpr double RevealTime = 1;
constexpr auto HiddenLetter = "?";

// Views are hidden rather than destroyed when a board needs fewer, and a hidden one may still hold
// data from an earlier board. Loops that touch row or cell state go through this filter.
template <class T>
QList<T*> ActiveOf(const QList<T*>& views)
{
    QList<T*> active;
    for (T* view : views) {
        if (view->IsActive())
            active.append(view);
    }
    return active;
}

} // namespace

QString QuestionRow::Word() const
{
    const auto right = std::ranges::find_if(answers, &AnswerInfo::isCorrect);
    return right == answers.end() ? QString() : StringUtil::ClearWhiteSpace(right->answer);
}

// The index is not checked against the word's length, so callers must do that: index 9 in a
// four-letter word marks no cell.
int QuestionRow::MainCharIndex() const
{
    const auto right = std::ranges::find_if(answers, &AnswerInfo::isCorrect);
    return right == answers.end() ? -1 : right->indexMainChar;
}

void CharItem::SetData(int index, const CharInfo& data, ClickHandler onClick)
{
    SetIndex(index);
    // Set before painting, since Paint and HideLetter both read mainChar from it.
    _data = data;
    _onClick = std::move(onClick);
    StopAll();
    Paint(normalColor, outlineNormalColor);
    HideLetter();
}

// Undoes the colour and scale that OpenMain leaves on the label, so that a cell used again starts
// plain.
void CharItem::OnEnable()
{
    answerLabel->SetColor(Qt::white);
    answerLabel->SetLocalScale(1);
}

void CharItem::ExecuteFirst()
{
    // Both the handler and the data are passed on as copies, because the handler may lead to
    // SetData on this very cell. An empty handler makes the tap do nothing.
    if (const ClickHandler onClick = _onClick)
        onClick(CharInfo(_data));
}

void CharItem::UpdateState()
{
    switch (_data.state) {
    // Returns at once, since the HideLetter that ends the other cases would wipe the letter just
    // written.
    case RowState::RESULT_COMPLETE:
        Open();
        return;
    case RowState::SELECTING:
        Choosed();
        break;
    case RowState::NORMAL:
    case RowState::SELECTED:
        Paint(normalColor, outlineNormalColor);
        break;
    }
    HideLetter();
}

void CharItem::Open()
{
    Paint(openedColor, outlineOpenedColor);
    answerLabel->SetText(_data.value.toUpper());
}

void CharItem::Choosed()
{
    Paint(choosedColor, outlineChoosedColor);
}

void CharItem::ShowAnswer()
{
    answerLabel->SetText(_data.value);
}

void CharItem::OpenMain()
{
    answerLabel->SetColor(revealColor);
    // Starts from nothing; the elastic curve then overshoots full size before it settles at 1.
    answerLabel->SetLocalScale(0);
    Play(Scale(answerLabel, 1, RevealTime).Ease(QEasingCurve::OutElastic));
    answerLabel->SetText(_data.value.toUpper());
}

void CharItem::Paint(const QColor& background, const QColor& outline)
{
    imageCellBackground->SetColor(_data.mainChar ? mainColor : background);
    imageOutline->SetColor(_data.mainChar ? outlineMainColor : outline);
}

void CharItem::HideLetter()
{
    answerLabel->SetText(_data.mainChar ? HiddenLetter : QString());
}

void RowAnswer::SetData(int index, const std::vector<CharInfo>& data, const CharItem::ClickHandler& onClick)
{
    _index = index;
    _data = data;
    CreateChildren(onClick);

    const double w = attachment->CellSize().width();
    const auto n = double(_data.size());
    const auto main = std::ranges::find_if(_data, &CharInfo::mainChar);
    const double k = main == _data.end() ? -1 : double(main - _data.begin());
    // Moves the keyword cell to x = 0, taking the grid to be centred. With w = 100, n = 5 and k =
    // 1 that cell lies at -100 and the shift is 200 - 100 = 100. Without a keyword letter k = -1
    // puts the first cell at +w, just right of the column.
    attachment->SetLocalPosition({w * (n - 1) * 0.5 - w * k, 0});
}

void RowAnswer::CreateChildren(const CharItem::ClickHandler& onClick)
{
    for (CharItem* view : std::as_const(items))
        view->SetActive(false);
    for (int j = 0; j < std::ssize(_data); ++j) {
        if (j < items.size()) {
            items[j]->SetActive(true);
            SetDataItem(j, _data[j], *items[j], onClick);
            continue;
        }
        auto* view = Instantiate<CharItem>(itemTemplate, attachment);
        if (!view)
            return;
        view->SetData(j, _data[j], onClick);
        SetDataItem(j, _data[j], *view, onClick);
        view->SetActive(true);
        items.append(view);
    }
    attachment->Reposition();
}

void RowAnswer::SetDataItem(int index, const CharInfo& cell, CharItem& view, const CharItem::ClickHandler& onClick)
{
    view.SetData(index, cell, onClick);
    const bool odd = _index % 2 == 1;
    // Even rows appear from the first cell, odd rows from the last. With five cells and no spare
    // views, the odd order runs from 5 at index 0 down to 1 at index 4, so the waits run from 0.5
    // to 0.1 seconds. Spare views from a longer word lengthen each wait.
    const int order = odd ? std::max(int(items.size()), int(_data.size())) - index : index;
    // Hidden and offset at once, or the cell would stand in its place during the wait and then
    // jump.
    view.setOpacity(0);
    view.imageCellBackground->SetLocalPosition({odd ? -CellEntranceDistance : CellEntranceDistance, 0});
    view.Sequence()
        .Wait(CellEntranceStagger * order)
        .Then(Fade(&view, 1, CellEntranceTime))
        .With(MoveX(view.imageCellBackground, 0, CellEntranceTime).Ease(QEasingCurve::Type(curve)));
}

void RowAnswer::UpdateState()
{
    for (CharItem* cell : GetItemsActive())
        cell->UpdateState();
}

QList<CharItem*> RowAnswer::GetItemsActive() const
{
    return ActiveOf(items);
}

void RowAnswerItem::SetData(int index, QuestionRow* data, const ClickHandler& onClick)
{
    _data = data;
    const QString word = data->Word();
    const int main = data->MainCharIndex();
    std::vector<CharInfo> cells;
    // A keyword index of 2 in "HANOI" marks the N. An index of -1 or past the end marks nothing.
    for (int i = 0; i < word.size(); ++i)
        cells.push_back({.value = word.at(i), .mainChar = i == main});
    // The handler ignores which cell was tapped, so each cell selects the whole row.
    row->SetData(index, cells, [data, onClick](const CharInfo&) { onClick(data); });
}

void RowAnswerItem::UpdateState()
{
    // Cells draw from their own copy of the state, so it must be refreshed before they repaint.
    for (CharItem* cell : row->GetItemsActive())
        cell->SetState(_data->rowState);
    row->UpdateState();
}

void RowAnswerItem::Open()
{
    _data->rowState = RowState::RESULT_COMPLETE;
    UpdateState();
}

void RowAnswerItem::ShowMainChar()
{
    for (CharItem* cell : row->GetItemsActive()) {
        if (cell->Data().mainChar)
            cell->OpenMain();
    }
}

void BoxRowAnswer::SetData(std::vector<QuestionRow> rows, const RowAnswerItem::ClickHandler& onClick)
{
    // Frees the previous rows and the pointers to them. The items below keep addresses into this
    // vector, so it must not grow or be reordered afterwards.
    _rows = std::move(rows);
    int left = 0;
    int right = 0;
    int shown = 0;
    for (int k = 0; k < items.size(); ++k) {
        const bool used = k < std::ssize(_rows);
        items[k]->SetActive(used);
        if (!used)
            continue;
        QuestionRow& row = _rows[k];
        items[k]->SetData(k, &row, onClick);
        // A row without a keyword letter begins just right of the column.
        const int main = row.MainCharIndex();
        const int length = int(row.Word().size());
        const bool inRow = main >= 0 && main < length;
        // The widest need on each side wins. Keyword index 2 in five letters asks for 2 left and 2
        // right; a four-letter row without a keyword letter asks for 0 and 4.
        left = std::max(left, inRow ? main : 0);
        right = std::max(right, inRow ? length - 1 - main : length);
        ++shown;
    }
    SetCellsLeft(left);
    SetCellsRight(right);
    SetRowsShown(shown);
}

QList<RowAnswerItem*> BoxRowAnswer::GetItemsActive() const
{
    return ActiveOf(items);
}

// Keeps at most one row in SELECTING, while answered rows keep their state. The row passed in is
// overwritten even if it is complete, so the caller must turn such rows away first.
void BoxRowAnswer::ChooseRow(const QuestionRow* row)
{
    for (RowAnswerItem* view : GetItemsActive()) {
        QuestionRow& shown = *view->Data();
        if (&shown == row)
            shown.rowState = RowState::SELECTING;
        else if (shown.rowState == RowState::SELECTING)
            shown.rowState = RowState::NORMAL;
        view->UpdateState();
    }
}

// Matches by address, so a pointer to a copy of a row opens nothing.
void BoxRowAnswer::Open(const QuestionRow* row)
{
    for (RowAnswerItem* view : GetItemsActive()) {
        if (view->Data() == row)
            view->Open();
    }
}

// True as well when no row is shown.
bool BoxRowAnswer::CheckOpenAll() const
{
    return std::ranges::all_of(GetItemsActive(),
        [](const RowAnswerItem* view) { return view->Data()->rowState == RowState::RESULT_COMPLETE; });
}

// Leaves rowState untouched, so a revealed row does not count as answered in CheckOpenAll.
void BoxRowAnswer::ShowFinalAnswer()
{
    for (RowAnswerItem* view : GetItemsActive())
        view->ShowMainChar();
}
