// The crossword board of find the column: rows of letter cells, each row shifted so that its keyword letter stands in
// one column with the others.
#pragma once

#include "games/frame/Questions.h"
#include "ui/UIGrid.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace FindColumnAnswer {

// The right answer's keyword letter, counted from 0 in the answer without its spaces, or -1 for none.
struct AnswerInfo : ::AnswerInfo
{
    int indexMainChar = -1;
};

} // namespace FindColumnAnswer

enum class RowState { NORMAL = 0, SELECTING = 1, SELECTED = 2, RESULT_COMPLETE = 3 };

struct QuestionRow
{
    QString question{};
    std::vector<FindColumnAnswer::AnswerInfo> answers{};
    RowState rowState = RowState::NORMAL;

    // The right answer's letters, spaces removed. Empty without a right answer.
    QString Word() const;
    int MainCharIndex() const;
};

struct CharInfo
{
    QString value{};
    bool mainChar = false;
    RowState state = RowState::NORMAL;
};

// One letter cell. The keyword letter is marked from the start and keeps its own colours.
class CharItem : public Button
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_STATE(int, index, Index)
    ZOR_FIELD(QColor, normalColor)
    ZOR_FIELD(QColor, mainColor)
    ZOR_FIELD(QColor, openedColor)
    ZOR_FIELD(QColor, choosedColor)
    ZOR_FIELD(QColor, outlineNormalColor)
    ZOR_FIELD(QColor, outlineMainColor)
    ZOR_FIELD(QColor, outlineOpenedColor)
    ZOR_FIELD(QColor, outlineChoosedColor)
    ZOR_FIELD(Graphic*, imageCellBackground)
    ZOR_FIELD(Graphic*, imageOutline)
    ZOR_FIELD(Label*, answerLabel)
    // The colour of a keyword letter as the column is revealed.
    ZOR_FIELD(QColor, revealColor, 255, 235, 4)

public:
    using ClickHandler = std::function<void(const CharInfo&)>;

    void SetData(int index, const CharInfo& data, ClickHandler onClick);
    const CharInfo& Data() const { return _data; }
    void SetState(RowState state) { _data.state = state; }
    Q_INVOKABLE void ExecuteFirst();
    // Draws the cell as its state says: the letter shows once the row is answered.
    void UpdateState();
    // The keyword letter appears, in its own colour, as the column is revealed.
    void OpenMain();
    // The answered look, with the letter in capitals.
    void Open();
    // The look of the row being answered.
    void Choosed();
    // Writes the letter as the lesson gives it.
    void ShowAnswer();

protected:
    void OnEnable() override;

private:
    // A keyword letter keeps its own colours whatever the state.
    void Paint(const QColor& background, const QColor& outline);
    // "?" on the keyword letter, nothing elsewhere.
    void HideLetter();

    CharInfo _data;
    ClickHandler _onClick;
};

// The cells of one row, laid out by the grid on `attachment`.
class RowAnswer : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(UIGrid*, attachment)
    ZOR_FIELD(QQmlComponent*, itemTemplate)
    // A QEasingCurve type, for the cells' entrance.
    ZOR_FIELD(int, curve, QEasingCurve::OutBack)
    ZOR_LIST(CharItem, items)

public:
    void SetData(int index, const std::vector<CharInfo>& data, const CharItem::ClickHandler& onClick);
    // Each cell shown draws its state again.
    void UpdateState();
    QList<CharItem*> GetItemsActive() const;
    int Index() const { return _index; }

private:
    void CreateChildren(const CharItem::ClickHandler& onClick);
    void SetDataItem(int index, const CharInfo& cell, CharItem& view, const CharItem::ClickHandler& onClick);

    int _index = 0;
    std::vector<CharInfo> _data;
};

class RowAnswerItem : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(RowAnswer*, row)

public:
    using ClickHandler = std::function<void(QuestionRow*)>;

    // The board owns the row; the item shows it and changes its state.
    void SetData(int index, QuestionRow* data, const ClickHandler& onClick);
    QuestionRow* Data() const { return _data; }
    // The cells take the row's state.
    void UpdateState();
    void ShowMainChar();
    // The row is answered: its letters show.
    void Open();

private:
    QuestionRow* _data = nullptr;
};

class BoxRowAnswer : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_LIST(RowAnswerItem, items)
    // What the rows shown need, so that the layout can scale the board to fit: cells left and right of the keyword
    // column, and rows.
    ZOR_STATE(int, cellsLeft, CellsLeft)
    ZOR_STATE(int, cellsRight, CellsRight)
    ZOR_STATE(int, rowsShown, RowsShown)

public:
    // Rows beyond the views are left out.
    void SetData(std::vector<QuestionRow> rows, const RowAnswerItem::ClickHandler& onClick);
    void ChooseRow(const QuestionRow* row);
    void Open(const QuestionRow* row);
    bool CheckOpenAll() const;
    void ShowFinalAnswer();
    QList<RowAnswerItem*> GetItemsActive() const;

private:
    std::vector<QuestionRow> _rows;
};
