/*
 * Turns a part's name into a game type, the type into a layout reference, and the layout into a
 * game that is kept in a map and reused. The background routine fills that map ahead of time, and
 * a part that comes sooner has its game made on demand through the same lookup. A part then takes
 * its game through preload, prepare, activation and start. Hidden games stay in the map.
 */
#include "lesson/quiz/QuizPanel.h"

#include "lesson/LessonScene.h"

GameType QuizPanel::GameTypeOf(const QString& gameName)
{
    static const QHash<QString, GameType> types{{"TouchTheCar", GameType::TOUCH_THE_CAR},
        {"TouchTheChild", GameType::TOUCH_THE_CHILD}, {"TouchTheShape", GameType::TOUCH_THE_SHAPE},
        {"1", GameType::FIND_THE_FINAL_PICTURE}, {"2", GameType::FIND_COLUM_ANSWER}, {"3", GameType::WHEEL_FORTUNE},
        {"4", GameType::TNDS}, {"5", GameType::TNKS}, {"6", GameType::QUIZ_KS}, {"7", GameType::QUIZ_MN},
        {"8", GameType::QUIZ_MUSIC}};
    return types.value(gameName, GameType::TOUCH_TO_VOTE);
}

Routine QuizPanel::LoadLayouts()
{
    for (int slot = 0; slot < gameAssetRefs.size(); ++slot) {
        // Compiles in the background. One layout to a frame keeps the intro smooth.
        const AssetHandle<Layout> layout = Assets::Load<Layout>(gameAssetRefs[slot]);
        // A part may have its game made on demand during this wait. Game then finds it in the map
        // and makes no second one.
        co_await layout;
        Game(static_cast<GameType>(slot));
        co_await NextFrame();
    }
}

MiniGame* QuizPanel::Game(GameType type)
{
    // A layout that could not be made is stored as null too, so it is not tried again, and callers
    // have to check for null.
    if (!gameLayouts.contains(type)) {
        auto* game = Instantiate<MiniGame>(Assets::LayoutNow(gameAssetRefs.value(int(type))), this);
        gameLayouts[type] = game;
        if (game)
            game->LoadGameAssets();
    }
    return gameLayouts[type];
}

void QuizPanel::PreloadGame(const QString& gameName)
{
    if (MiniGame* game = Game(GameTypeOf(gameName)))
        game->PreloadGameData();
}

void QuizPanel::OnStartGame(const QString& gameName)
{
    HideGames();
    _gameType = GameTypeOf(gameName);
    MiniGame* game = Game(_gameType);
    if (!game) {
        LessonScene::Instance->NextPart();
        return;
    }
    game->PrepareView();
    // PrepareView may leave the part and so turn this panel off. The game then stays hidden.
    if (IsActive())
        game->SetActive(true);
}

void QuizPanel::StartView()
{
    if (MiniGame* game = Game(_gameType))
        game->StartView();
}

// Also when the panel goes, or the last game would wake with it and read the next game's files.
void QuizPanel::HideGames()
{
    for (const auto& [type, game] : gameLayouts) {
        if (game)
            game->SetActive(false);
    }
}
