// Hosts the twelve games: makes their layouts while the intro plays, and shows the one that a part asks for.
#pragma once

#include "lesson/PartPanel.h"
#include "lesson/quiz/MiniGame.h"
#include "platform/Assets.h"

class QuizPanel : public PartPanel
{
    Q_OBJECT
    QML_ELEMENT
    // The games' layouts, in the order of GameType.
    ZOR_FIELD(QStringList, gameAssetRefs)

public:
    // Any type that is not listed plays touch and vote.
    static GameType GameTypeOf(const QString& gameName);

    void LoadGameAssets() override { WhileAlive().StartRoutine(LoadLayouts()); }
    void PreloadGame(const QString& gameName);
    // Skips the part when its game's layout cannot be made.
    void OnStartGame(const QString& gameName);
    void StartView() override;

protected:
    void OnDisable() override { HideGames(); }

private:
    Routine LoadLayouts();
    // Makes the layout now when its turn has not come yet. None when it cannot be made.
    MiniGame* Game(GameType type);
    void HideGames();

    std::map<GameType, MiniGame*> gameLayouts;
    GameType _gameType = GameType::TOUCH_TO_VOTE;
};
