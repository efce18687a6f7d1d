/*
 * Shows the teams, the letter keys and the answer cells from shared records, and passes turns and
 * key presses on through callbacks. BoxUsers marks the team at currentTurn, whose item then calls
 * onTurn up through the box. A pressed ItemChar has its board mark the record as used and then
 * runs its click callback, while an answer cell compares a letter with its own and opens on a
 * match.
 */
#include "games/wheel/WheelBoards.h"

#include "core/StringUtil.h"
#include "ui/UIGrid.h"

namespace {

constexpr double ScoreCountTime = 1;
constexpr double CellPopTime = 0.5;
constexpr double FlashTime = 0.2;
constexpr int Flashes = 5;
// A grid of this many columns keeps the whole answer on one line.
constexpr int OneLine = 100;
const QColor FlashColor = QColor::fromRgbF(1, 0.92156863F, 0.015686275F);

// Each marked letter, and the base letter it stands for.
const std::pair<QString, QChar> Folds[] = {
    {"áàảãạâấầẩẫậăắằẳẵặ", 'a'},
    {"đ", 'd'},
    {"éèẻẽẹêếềểễệ", 'e'},
    {"íìỉĩị", 'i'},
    {"óòỏõọôốồổỗộơớờởỡợ", 'o'},
    {"úùủũụưứừửữự", 'u'},
    {"ýỳỷỹỵ", 'y'},
};

} // namespace

// The record goes to the base last, because the move leaves `user` empty.
void BoxUser::SetData(std::shared_ptr<UserInfo> user)
{
    textID->SetText(user->id);
    textScore->SetText(QString::number(user->score));
    currentScore = user->score;
    SetTurn(user->turn);
    BaseItem::SetData(std::move(user));
}

void BoxUser::UpdateTurn()
{
    SetTurn(data->turn);
    if (data->turn)
        ExecuteFirst();
}

void BoxUser::ExecuteFirst()
{
    if (onTurn && data)
        onTurn(data);
}

// Counts from the number on the label, so a count that is cut short goes on from what is shown.
void BoxUser::UpdateScore()
{
    currentScore = StringUtil::ClearDot(textScore->Text()).toInt();
    Play(Value(currentScore, data->score, ScoreCountTime, [this](double score) {
        currentScore = int(std::lround(score));
        textScore->SetText(StringUtil::AddDotMoney(currentScore));
    }));
}

// The box's onTurn is looked up when a turn begins, so it may be set after the items are made.
void BoxUsers::SetDataItem(const DataPtr& info, BoxUser* item)
{
    item->onTurn = [this](const std::shared_ptr<UserInfo>& user) {
        if (onTurn)
            onTurn(user);
    };
    BaseBox::SetDataItem(info, item);
}

// Every flag is set before the first item is updated, because that update may run onTurn, which
// should find the new turn on all teams.
void BoxUsers::UpdateTurn()
{
    const QList<BoxUser*> active = GetItemsActive();
    for (int position = 0; position < active.size(); ++position)
        active[position]->data->turn = position == currentTurn;
    for (BoxUser* user : active)
        user->UpdateTurn();
}

void BoxUsers::NextTurn()
{
    if (++currentTurn >= DataSource().size())
        currentTurn = 0;
    UpdateTurn();
}

// Keeps the layout's colour before a status paints over it; SetData returns to it for an unused
// key.
void ItemChar::OnCreate()
{
    defaultColor = bg->Color();
}

void ItemChar::SetData(std::shared_ptr<CharSelectInfo> key)
{
    charText->SetText(key->value);
    chooseObject->SetActive(key->status == CharStatus::SELECTING);
    // Relies on the order of CharStatus: a status that closes the key must come after SELECTING.
    block->SetActive(key->status > CharStatus::SELECTING);
    switch (key->status) {
    case CharStatus::SELECTED:
        bg->SetColor(choosed);
        break;
    case CharStatus::RIGHT:
        bg->SetColor(rightColor);
        break;
    case CharStatus::WRONG:
        bg->SetColor(wrongColor);
        break;
    default:
        bg->SetColor(defaultColor);
    }
    BaseItem::SetData(std::move(key));
}

// SetData sets the colour anew, so the faint look has to be applied after it.
void ItemChar::Enable(bool enable)
{
    QColor color = bg->Color();
    color.setAlphaF(enable ? 1 : 0.5F);
    bg->SetColor(color);
}

void ItemChar::ExecuteFirst()
{
    Log::Info("ItemChar ExecuteFirst called: " + data->value);
    // The order matters: SelectFinalChar turns SELECTING into SELECTED and does nothing for other
    // statuses. Both run before the callback, which therefore receives the letter as used.
    if (board) {
        board->SelectChar(data);
        board->SelectFinalChar(data);
    }
    OnClick();
}

void ItemChar::OnClick()
{
    if (_onClick)
        _onClick(*data);
}

void BoxChar::ReloadData()
{
    DataList keys;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        keys.append(std::make_shared<CharSelectInfo>(CharSelectInfo{.value = QString(QChar(letter))}));
    SetDataSource(keys);
}

// Reaches the keys that exist at the time of the call.
void BoxChar::SetEvents(const std::function<void(const CharSelectInfo&)>& onClick)
{
    for (ItemChar* key : std::as_const(items))
        key->SetOnClick(onClick);
}

void BoxChar::SelectChar(const std::shared_ptr<CharSelectInfo>& key)
{
    for (const DataPtr& other : std::as_const(_infos)) {
        if (other->status == CharStatus::SELECTING)
            other->status = CharStatus::DEFAULT;
    }
    key->status = CharStatus::SELECTING;
    Repaint();
}

void BoxChar::SelectFinalChar(const std::shared_ptr<CharSelectInfo>& key)
{
    if (key->status == CharStatus::SELECTING)
        key->status = CharStatus::SELECTED;
    Repaint();
}

void BoxChar::EnableAll(bool enable)
{
    for (ItemChar* key : std::as_const(items))
        key->Enable(enable);
}

void BoxChar::SetDataItem(const DataPtr& info, ItemChar* item)
{
    item->board = this;
    BaseBox::SetDataItem(info, item);
}

// Colour and both scales are reset too, since a flash or a pop may have left them changed.
void ItemCharAnswer::SetData(std::shared_ptr<CharAnswerInfo> cell)
{
    charText->SetText("?");
    charText->SetColor(Qt::white);
    charText->SetLocalScale(1);
    SetLocalScale(1);
    BaseItem::SetData(std::move(cell));
}

// Case and marks are dropped on both sides, so "A" opens a cell holding "ấ", which then shows "Ấ".
// No open state is kept: a cell that is already open matches and pops again.
bool ItemCharAnswer::ValidateCharValue(const QString& value)
{
    if (RemoveUnicode(value.toLower()) != RemoveUnicode(data->strValue.toLower()))
        return false;
    charText->SetText(data->strValue.toUpper());
    charText->SetLocalScale(0);
    Play(Scale(charText, 1, CellPopTime).Ease(QEasingCurve::OutElastic));
    return true;
}

void ItemCharAnswer::EffectColor()
{
    Sequence().Then(Tint(charText, FlashColor, FlashTime)).Then(Tint(charText, Qt::white, FlashTime)).Loops(Flashes);
}

QString ItemCharAnswer::RemoveUnicode(QString text)
{
    for (const auto& [marked, base] : Folds) {
        for (const QChar letter : marked) {
            text.replace(letter, base);
            text.replace(letter.toUpper(), base.toUpper());
        }
    }
    return text;
}

// Spaces take no cell. For "GOOD MORNING VIETNAM" and a limit of 12, the first two words make 11
// and the third would make 18, so the result is 11. A single word stays on one line whatever its
// length.
int BoxCharAnswer::ColumnsFor(const QString& answer, int limitCol)
{
    const QStringList words = answer.split(' ');
    if (words.size() == 1)
        return OneLine;
    int sum = 0;
    for (const QString& word : words) {
        if (sum + word.size() > limitCol)
            // A first word longer than a line makes a line of its own, not a column of single cells.
            return sum > 0 ? sum : int(word.size());
        sum += int(word.size());
    }
    return OneLine;
}

void BoxCharAnswer::SetAnswer(const QString& answer)
{
    const int columns = ColumnsFor(answer, limitCol);
    DataList cells;
    for (const QChar character : StringUtil::ClearWhiteSpace(answer))
        cells.append(std::make_shared<CharAnswerInfo>(CharAnswerInfo{.strValue = character}));

    // The columns are set before the cells, so that the new cells are laid out by them.
    auto* grid = qobject_cast<UIGrid*>(attachMent);
    if (grid)
        grid->col = columns;
    SetDataSource(cells);
    if (!grid || cells.isEmpty() || area.isEmpty())
        return;
    // The widest line and the number of lines, at the grid's own size.
    const int perLine = std::min(columns, int(cells.size()));
    // Rounds up: 18 cells at 11 a line make (18 + 10) / 11 = 2 lines.
    const int lines = int((cells.size() + perLine - 1) / perLine);
    // The tighter of width and height decides, and a short answer is not enlarged. A line of 1100
    // in a width of 880 gives 0.8, if the height allows it.
    const QSizeF cell = grid->CellSize();
    const double scale
        = std::min({1.0, area.width() / (perLine * cell.width()), area.height() / (lines * cell.height())});
    grid->SetLocalScale(scale);
    SetCellsSize(QSizeF(perLine * cell.width(), lines * cell.height()) * scale);
}
