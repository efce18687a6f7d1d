// The wheel game's three boards: the teams, the letter keys A to Z, and the cells of the hidden answer.
#pragma once

#include "games/wheel/WheelRecords.h"
#include "ui/controls/Label.h"
#include "ui/lists/BaseBox.h"

class BoxUser : public ZOR_BASE_ITEM(UserInfo)
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, textID)
    ZOR_FIELD(Label*, textScore)
    // The layout's look for the team whose turn it is.
    ZOR_STATE(bool, turn, Turn)

public:
    void SetData(std::shared_ptr<UserInfo> user) override;
    // Lights the team up or down, and begins its turn when it is the team's.
    void UpdateTurn();
    // Counts the shown score up or down to the team's, in a second.
    void UpdateScore();
    // Begins the team's turn.
    Q_INVOKABLE void ExecuteFirst() override;

    std::function<void(const std::shared_ptr<UserInfo>&)> onTurn;

private:
    int currentScore = 0;
};

class BoxUsers : public ZOR_BASE_BOX(BoxUser, UserInfo)
{
    Q_OBJECT
    QML_ELEMENT

public:
    std::shared_ptr<UserInfo> CurrentTurn() const { return _infos.value(currentTurn); }
    BoxUser* CurrentTurnItem() const
    {
        const auto found = Item.find(CurrentTurn());
        return found == Item.end() ? nullptr : found->second;
    }
    // Marks whose turn it is, and begins that team's turn.
    void UpdateTurn();
    void NextTurn();
    void SetCurrentTurn(int turn) { currentTurn = turn; }
    void SetDataItem(const DataPtr& info, BoxUser* item) override;

    // Called when a team's turn begins.
    std::function<void(const std::shared_ptr<UserInfo>&)> onTurn;
    int currentTurn = 0;
};

class BoxChar;

class ItemChar : public ZOR_BASE_ITEM(CharSelectInfo)
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, charText)
    ZOR_FIELD(Graphic*, bg)
    // Shown while the key is being chosen, and over a key that can no longer be chosen.
    ZOR_FIELD(SceneObject*, chooseObject)
    ZOR_FIELD(SceneObject*, block)
    ZOR_FIELD(QColor, rightColor)
    ZOR_FIELD(QColor, wrongColor)
    ZOR_FIELD(QColor, choosed)

public:
    void SetData(std::shared_ptr<CharSelectInfo> key) override;
    // A key that cannot be used yet is drawn faint.
    void Enable(bool enable);
    // Marks the letter as used for the rest of the game, then checks it.
    Q_INVOKABLE void ExecuteFirst() override;
    // Only checks the letter.
    Q_INVOKABLE void OnClick();
    void SetOnClick(std::function<void(const CharSelectInfo&)> onClick) { _onClick = std::move(onClick); }

    BoxChar* board = nullptr;

protected:
    void OnCreate() override;

private:
    QColor defaultColor;
    std::function<void(const CharSelectInfo&)> _onClick;
};

class BoxChar : public ZOR_BASE_BOX(ItemChar, CharSelectInfo)
{
    Q_OBJECT
    QML_ELEMENT

public:
    // The 26 letters from A, none of them used.
    void ReloadData();
    void SetEvents(const std::function<void(const CharSelectInfo&)>& onClick);
    void SelectChar(const std::shared_ptr<CharSelectInfo>& key);
    void SelectFinalChar(const std::shared_ptr<CharSelectInfo>& key);
    void EnableAll(bool enable);
    void SetDataItem(const DataPtr& info, ItemChar* item) override;
};

class ItemCharAnswer : public ZOR_BASE_ITEM(CharAnswerInfo)
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(Label*, charText)

public:
    // Shows "?".
    void SetData(std::shared_ptr<CharAnswerInfo> cell) override;
    // Whether the letter is the cell's, tone and vowel marks aside. A cell that holds it opens.
    bool ValidateCharValue(const QString& value);
    // The letter flashes yellow five times.
    void EffectColor();
    // The 67 precomposed Vietnamese letters with marks become their base letter.
    static QString RemoveUnicode(QString text);
};

class BoxCharAnswer : public ZOR_BASE_BOX(ItemCharAnswer, CharAnswerInfo)
{
    Q_OBJECT
    QML_ELEMENT
    // The most cells that a line of the answer may hold.
    ZOR_FIELD(int, limitCol, 12)
    // The room that the cells have; a longer answer is made smaller to fit it.
    ZOR_FIELD(QSizeF, area)
    // The size that the cells of the answer take on screen.
    ZOR_STATE(QSizeF, cellsSize, CellsSize)

public:
    // Lays the answer out: the leading words that fit in `limitCol` make the first line.
    void SetAnswer(const QString& answer);
    static int ColumnsFor(const QString& answer, int limitCol);
};
