// The wheel of fortune: teams take turns to spin, and each slice sets what a letter of the hidden phrase is worth, or
// doubles, halves, loses or adds a turn. Every cell that holds the letter a team picks opens and scores; when all
// are open, the teams are ranked.
#pragma once

#include "games/frame/Game.h"
#include "games/wheel/SpinWheelManager.h"
#include "games/wheel/WheelBoards.h"
#include "ui/UIElement.h"

class FortuneWheelGame : public Game
{
    Q_OBJECT
    QML_ELEMENT
    ZOR_FIELD(QString, winSoundRef)
    ZOR_FIELD(QString, loseSoundRef)
    ZOR_FIELD(QString, clickSoundRef)
    ZOR_FIELD(WheelContainer*, container)
    ZOR_FIELD(BoxUsers*, boxUsers)
    ZOR_FIELD(UIElement*, popUpChooseUsers)
    ZOR_FIELD(SceneObject*, popUpEnd)
    ZOR_FIELD(UIElement*, popUpAttention)
    ZOR_FIELD(BoxCharAnswer*, boxAnswer)
    ZOR_FIELD(BoxChar*, boxChooseChar)
    ZOR_FIELD(Label*, questionLabel)
    ZOR_FIELD(Label*, currentScoreTeam)
    ZOR_FIELD(SpinWheelManager*, spin)
    ZOR_FIELD(Graphic*, winOutLineBoxEffect)
    ZOR_FIELD(SceneObject*, loseEffect)
    ZOR_FIELD(SceneObject*, blockTouchChar)
    ZOR_FIELD(SceneObject*, blockSpin)
    ZOR_LIST(BoxUser, usersFinal)

public:
    FortuneWheelGame();

    void LoadGameAssets() override;
    void StartView() override { StartNewGame(); }

    Q_INVOKABLE void StartNewGame();
    Q_INVOKABLE void Replay() { StartNewGame(); }
    // Plays with index + 1 teams. Only the first choice of a game counts.
    Q_INVOKABLE void ChooseUserCount(int index);
    Q_INVOKABLE void StartRoll();
    bool CheckResultSpin(int index) const;
    void OnFinishSpin(int index);
    void ChooseChar(const CharSelectInfo& charObject);
    void FindCharInAnswer(const QString& strValue);
    void FinalEffect();
    // The same team spins again while its turn budget lasts, else the next team's turn begins.
    Q_INVOKABLE void CheckNextTurn();
    Q_INVOKABLE void NextTurn();
    void UpdateTurn(const UserInfo& user);
    void PickRandomQuestion();
    void SetQuestionInfo(const QuestionWheel& question);
    // The teacher's reveal: opens every cell, then ranks the teams.
    Q_INVOKABLE void ShowAnswer();
    void ShowFinalPopup();
    Q_INVOKABLE void ShowBoxAttention();
    Q_INVOKABLE void PlaySoundClick() { PlaySound(_clickSound); }

    std::shared_ptr<UserInfo> CurrentTurn() const { return boxUsers->CurrentTurn(); }
    int TurnBudget() const { return countTurn; }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    // Ends whatever a spin or a letter has set going, so that nothing of it scores any more.
    void StopPlay();
    // Grows each cell in turn and runs `check` on it at its largest. Gives the last cell's sequence, to go on from.
    Timeline PulseCells(const std::function<void(ItemCharAnswer*)>& check);
    // Adds the points of the letter just checked to the playing team, once.
    void ChargeCurrentTeam(int points);
    WheelSlice::WheelType SliceType(int index) const;

    AudioClipPtr _winSound;
    AudioClipPtr _loseSound;
    AudioClipPtr _clickSound;

    QuestionWheel _question;
    int cacheScore = 0;
    int countTurn = 1;
    int validateChar = 0;
    std::vector<QuestionWheel> questions;
    std::optional<QuestionWheelContainerJson> loadedData;
    QList<ItemCharAnswer*> itemValidate;
    // Set once the teams are chosen, and once every cell is open.
    bool _playing = false;
    bool _over = false;
    // From a letter's pick until its points are added.
    bool _checking = false;
};
