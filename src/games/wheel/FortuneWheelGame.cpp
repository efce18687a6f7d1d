/*
 * Runs a letter-guessing game for several teams around a prize wheel. Each turn goes from
 * StartRoll through OnFinishSpin, which sets the stake and the turns left, to ChooseChar, whose
 * letter is checked cell by cell before FinalEffect settles the score. CheckNextTurn then keeps
 * the team or passes on. The stake is cacheScore and the turn count is countTurn; the wheel and
 * the letter keys are blocked in alternation so that a spin and a letter cannot overlap.
 * ShowAnswer cuts the game short, and both endings lead to ShowFinalPopup, after which _over stops
 * further turns.
 */
#include "games/wheel/FortuneWheelGame.h"

#include "core/StringUtil.h"
#include "platform/Random.h"

namespace {

// In seconds.
constexpr double CellStagger = 0.1;
constexpr double CellGrowTime = 0.25;
constexpr double CellScale = 1.25;
constexpr double LostTurnPause = 2;
constexpr double OutlineFlashTime = 0.25;
constexpr int OutlineRounds = 4;
constexpr double RankingPause = 2;
// A slice's rate is a share of this many chances.
constexpr double ChancesPerRate = 100;

} // namespace

FortuneWheelGame::FortuneWheelGame()
{
    _tapSoundOnKeys = false;
}

void FortuneWheelGame::OnCreate()
{
    // Items are added in the order of the slices, because the index the wheel reports is later
    // used on both lists.
    spin->items.clear();
    for (const WheelSlice* slice : std::as_const(container->slices))
        spin->items.push_back(
            {.text = slice->value, .chance = int(slice->rate * ChancesPerRate), .color = slice->color});
    spin->AutoGenerateSpin();
    spin->onFinish = [this](int index) { OnFinishSpin(index); };
    spin->conditionResult = [this](int index) { return CheckResultSpin(index); };
    // This callback is how boxUsers opens the wheel to a team, as UpdateTurn lifts the block on
    // it.
    boxUsers->onTurn = [this](const std::shared_ptr<UserInfo>& user) {
        UpdateTurn(*user);
        spin->PlayEffectImage();
    };
}

void FortuneWheelGame::OnDisable()
{
    loseEffect->SetActive(false);
    winOutLineBoxEffect->SetActive(false);
}

void FortuneWheelGame::LoadGameAssets()
{
    Log::Info("Start load FORTUNE_WHEEL game assets...");
    LoadAssetAsync(winSoundRef, _winSound);
    LoadAssetAsync(loseSoundRef, _loseSound);
    LoadAssetAsync(clickSoundRef, _clickSound);
}

void FortuneWheelGame::StartNewGame()
{
    // Timelines of an earlier game must end first, or their late steps would act on the new one.
    StopPlay();
    validateChar = 0;
    loadedData = ReadLastQuestionFile<QuestionWheelContainerJson>();
    container->SetData(loadedData.value_or(QuestionWheelContainerJson()));
    // An unreadable file gives an empty container, so it is treated like a file without questions:
    // the lesson moves on and no pop-up opens.
    if (container->questions.empty()) {
        NextPart();
        return;
    }
    popUpEnd->SetActive(false);
    popUpAttention->Close();
    cacheScore = 0;
    countTurn = 1;
    questions = container->questions;
    _playing = _over = false;

    // What the last game left is cleared away behind the choice of teams.
    questionLabel->SetText({});
    currentScoreTeam->SetText("0");
    boxUsers->SetDataSource({});
    boxAnswer->SetDataSource({});
    boxChooseChar->ReloadData();
    boxChooseChar->EnableAll(false);
    blockSpin->SetActive(true);
    blockTouchChar->SetActive(true);
    popUpChooseUsers->Show();
}

void FortuneWheelGame::StopPlay()
{
    StopAll();
    spin->Stop();
    loseEffect->SetActive(false);
    winOutLineBoxEffect->SetActive(false);
    // The step that would have cleared this flag was stopped along with the other timelines.
    _checking = false;
}

void FortuneWheelGame::ChooseUserCount(int index)
{
    // A second tap while the pop-up closes would draw a second question.
    if (_playing || questions.empty())
        return;
    _playing = true;
    BoxUsers::DataList teams;
    // The index counts from zero: 2 makes three teams, with ids 1, 2 and 3, and the first has the
    // turn.
    for (int team = 0; team <= index; ++team)
        teams.append(std::make_shared<UserInfo>(UserInfo{.id = QString::number(team + 1), .turn = team == 0}));
    boxUsers->SetDataSource(teams);
    PickRandomQuestion();
    popUpChooseUsers->Close();
    boxUsers->currentTurn = 0;
    boxUsers->UpdateTurn();
    boxChooseChar->ReloadData();
    boxChooseChar->SetEvents([this](const CharSelectInfo& key) { ChooseChar(key); });
    boxChooseChar->EnableAll(false);
    PlaySoundClick();
}

void FortuneWheelGame::PickRandomQuestion()
{
    const int index = Random::Range(0, int(questions.size()));
    SetQuestionInfo(questions[index]);
    // Erased only after use, since SetQuestionInfo receives a reference into this list. A drawn
    // question cannot come up again until StartNewGame fills the list anew.
    questions.erase(questions.begin() + index);
}

void FortuneWheelGame::SetQuestionInfo(const QuestionWheel& question)
{
    _question = question;
    questionLabel->SetText(question.question);
    boxAnswer->SetAnswer(question.answer);
}

void FortuneWheelGame::UpdateTurn(const UserInfo& user)
{
    currentScoreTeam->SetText(StringUtil::AddDotMoney(user.score));
    blockSpin->SetActive(false);
    blockTouchChar->SetActive(true);
    boxChooseChar->EnableAll(false);
}

void FortuneWheelGame::StartRoll()
{
    Log::Info("Start roll");
    // A stake left from an earlier spin, such as one a wrong letter did not win, must not carry
    // over.
    cacheScore = 0;
    spin->OnSpinButtonClick();
    // A wheel that refuses to turn stays at hand.
    blockSpin->SetActive(spin->IsWheelSpinning());
    PlaySoundClick();
}

WheelSlice::WheelType FortuneWheelGame::SliceType(int index) const
{
    // An index without a slice counts as LUCKY, which sets no stake.
    return container->slices.value(index) ? container->slices[index]->type : WheelSlice::LUCKY;
}

bool FortuneWheelGame::CheckResultSpin(int index) const
{
    const WheelSlice::WheelType type = SliceType(index);
    if (!CurrentTurn())
        return true;
    // For a team with no points, doubling and halving would both change nothing, so the wheel is
    // told not to accept those slices.
    return !(CurrentTurn()->score == 0 && (type == WheelSlice::DOUBLE || type == WheelSlice::DIVINE));
}

void FortuneWheelGame::OnFinishSpin(int index)
{
    // After the teacher's reveal the wheel only comes to rest.
    if (_over || !CurrentTurn())
        return;
    currentScoreTeam->SetText(spin->items[index].text);
    const int old = countTurn;
    // A spin normally uses one turn, so a team with 1 drops to 0 and needs a right letter to stay
    // on. MORE_TURN uses none, and a right letter then raises the count to 2.
    countTurn = old - 1;
    switch (SliceType(index)) {
    case WheelSlice::LOST_TURN:
        // From 1 this gives -1 and the turn passes without a letter. A team that had saved up 2
        // gets 0 and may still choose one.
        countTurn = old - 2;
        PlaySound(_loseSound);
        break;
    case WheelSlice::SCORE:
        cacheScore = container->slices[index]->Points();
        if (cacheScore >= 1)
            PlaySound(_winSound);
        break;
    case WheelSlice::DOUBLE:
        // The stake equals the score, so one matching cell turns 300 into 600 and two turn it into
        // 900.
        cacheScore = CurrentTurn()->score;
        if (cacheScore >= 1)
            PlaySound(_winSound);
        break;
    case WheelSlice::LUCKY:
        break;
    case WheelSlice::DIVINE:
        // A negative stake: a score of 500 gives -250, which FinalEffect charges even when the
        // letter is wrong.
        cacheScore = -CurrentTurn()->score / 2;
        break;
    case WheelSlice::MORE_TURN:
        countTurn = old;
        PlaySound(_winSound);
        break;
    }
    if (countTurn < 0) {
        DelayAction(LostTurnPause, [this] { NextTurn(); });
        return;
    }
    blockTouchChar->SetActive(false);
    boxChooseChar->EnableAll(true);
}

void FortuneWheelGame::ChooseChar(const CharSelectInfo& charObject)
{
    // Blocked at once so that one spin allows one letter. The flag lets ShowAnswer know that a
    // check is under way.
    blockTouchChar->SetActive(true);
    _checking = true;
    FindCharInAnswer(charObject.value);
    PlaySoundClick();
}

Timeline FortuneWheelGame::PulseCells(const std::function<void(ItemCharAnswer*)>& check)
{
    Timeline last;
    const QList<ItemCharAnswer*> cells = boxAnswer->GetItemsActive();
    for (int index = 0; index < cells.size(); ++index) {
        ItemCharAnswer* cell = cells[index];
        // A pulse that was stopped halfway may have left the cell enlarged.
        cell->SetLocalScale(1);
        last = Sequence()
                   .Wait(CellStagger * index)
                   .Then(Scale(cell, CellScale, CellGrowTime))
                   .Call([cell, check] { check(cell); })
                   .Then(Scale(cell, 1, CellGrowTime));
    }
    // All pulses are equally long and start 0.1 s apart, so the last cell's timeline is also the
    // last to end, and steps added to it follow the whole wave. With five cells it starts at 0.4 s
    // and ends at 0.9 s.
    return last;
}

void FortuneWheelGame::FindCharInAnswer(const QString& strValue)
{
    // itemValidate holds the matches of this letter only, while validateChar keeps adding up over
    // the whole question.
    itemValidate.clear();
    PulseCells([this, strValue](ItemCharAnswer* cell) {
        if (!cell->ValidateCharValue(strValue))
            return;
        validateChar += 1;
        itemValidate.append(cell);
        PlaySound(_winSound);
    }).Call([this] { FinalEffect(); });
}

void FortuneWheelGame::FinalEffect()
{
    for (ItemCharAnswer* cell : std::as_const(itemValidate))
        cell->EffectColor();
    // ShowAnswer also arrives here with an empty list, so a reveal sounds like a miss and still
    // charges a negative stake, but never pays a positive one.
    if (itemValidate.isEmpty()) {
        PlaySound(_loseSound);
        if (cacheScore < 0)
            ChargeCurrentTeam(cacheScore);
        _checking = false;
        loseEffect->SetActive(true);
        return;
    }
    // Kept apart because the list is emptied now, while the score is settled only after the
    // flashing.
    const int count = int(itemValidate.size());
    itemValidate.clear();
    // Gives back the turn that the spin used, so a right letter lets the team spin again.
    countTurn += 1;
    winOutLineBoxEffect->SetActive(true);
    Timeline flash = Sequence();
    for (int round = 0; round < OutlineRounds; ++round) {
        for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)})
            flash.Then(Tint(winOutLineBoxEffect, color, OutlineFlashTime));
    }
    // Comes after twelve flashes, at 3 s, and settles the score at 3.25 s. A stake of 200 with
    // three matching cells pays 600.
    flash.Then(Tint(winOutLineBoxEffect, Qt::white, OutlineFlashTime)).Call([this, count] {
        winOutLineBoxEffect->SetActive(false);
        ChargeCurrentTeam(cacheScore * count);
        _checking = false;
        // Tests for equality, so the game ends on its own only if each cell has been counted
        // exactly once.
        if (validateChar == boxAnswer->DataSource().size())
            ShowFinalPopup();
        else
            CheckNextTurn();
    });
}

// The points arrive by value, so clearing the stake first does not alter them, even when the stake
// itself was passed in.
void FortuneWheelGame::ChargeCurrentTeam(int points)
{
    // The points of a spin count for one letter only, so a later reveal cannot charge them again.
    cacheScore = 0;
    if (!CurrentTurn())
        return;
    CurrentTurn()->score += points;
    if (BoxUser* team = boxUsers->CurrentTurnItem())
        team->UpdateScore();
}

void FortuneWheelGame::CheckNextTurn()
{
    if (_over)
        return;
    // With turns left the same team is announced again, which reopens the wheel for it.
    if (countTurn <= 0)
        NextTurn();
    else
        boxUsers->UpdateTurn();
}

void FortuneWheelGame::NextTurn()
{
    // The call may come from a delay, by which time the game can be over.
    if (_over)
        return;
    countTurn = 1;
    boxUsers->NextTurn();
}

void FortuneWheelGame::ShowAnswer()
{
    if (!_playing || _over)
        return;
    Log::Info("312321123");
    // A spin or a letter that was still under way scores nothing now.
    if (_checking || spin->IsWheelSpinning())
        cacheScore = 0;
    _over = true;
    // Must come after the check of the wheel and the letter, and before the new pulses, which it
    // would otherwise stop. It also cancels a pending score or change of turn.
    StopAll();
    _checking = false;
    loseEffect->SetActive(false);
    winOutLineBoxEffect->SetActive(false);
    blockSpin->SetActive(true);
    blockTouchChar->SetActive(true);
    boxChooseChar->EnableAll(false);

    itemValidate.clear();
    PulseCells([](ItemCharAnswer* cell) { cell->ValidateCharValue(cell->data->strValue.toUpper()); })
        .Call([this] { FinalEffect(); })
        .Wait(RankingPause)
        .Call([this] { ShowFinalPopup(); });
}

void FortuneWheelGame::ShowFinalPopup()
{
    _over = true;
    blockSpin->SetActive(true);
    blockTouchChar->SetActive(true);
    BoxUsers::DataList& teams = boxUsers->DataSource();
    // Sorts the teams' own list, which changes the order of turns, so no turn may follow. Ties
    // keep their order: scores of 300, 500 and 300 rank teams 2, 1 and 3.
    std::stable_sort(
        teams.begin(), teams.end(), [](const auto& first, const auto& second) { return first->score > second->score; });
    // Rows beyond the number of teams get a fresh entry with only an id, so nothing from an
    // earlier ranking remains in them.
    for (int row = 0; row < usersFinal.size(); ++row) {
        usersFinal[row]->SetData(
            row < teams.size() ? teams[row] : std::make_shared<UserInfo>(UserInfo{.id = QString::number(row + 1)}));
    }
    popUpEnd->SetActive(true);
}

void FortuneWheelGame::ShowBoxAttention()
{
    Log::Info("ShowBoxAttention");
    popUpAttention->Show();
}
