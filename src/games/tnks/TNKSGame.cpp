/*
 * Plays a survey and counts the votes by letter. NexQuestion takes questions from the container
 * one at a time and hands ChooseAnswer to the rows; a tapped row calls it, and the vote goes to
 * the count of the answer's letter. The main button calls NexQuestion again whether or not a vote
 * was cast. Once the container is empty, the same call leads to ShowResultPage, which ranks the
 * counts and turns one page for each press until the part ends.
 */
#include "games/tnks/TNKSGame.h"

#include "core/CollectionExtensions.h"
#include "core/StringUtil.h"

namespace {

constexpr double FadeTime = 0.5;
constexpr double VoteCoverTime = 1;
constexpr double LastPageFlash = 2;
constexpr double CountDelay = 0.1;
constexpr double PercentDelay = 0.2;
constexpr auto SkipText = "Bỏ Qua";
constexpr auto GoOnText = "Tiếp Theo";

} // namespace

void TNKSAnswerItem::SetData(int index, const AnswerInfo& info, ChooseHandler onChoose)
{
    SetIndex(index);
    _data = info;
    _onChoose = std::move(onChoose);
    answerLabel->SetText(info.answer);
    SetText(info.answer);
    // A blank answer keeps its row and letter in place, greyed, and the row takes no tap.
    setEnabled(!StringUtil::IsNullOrEmpty(info.answer));
    if (bulletLabel)
        bulletLabel->SetText(AnswerLetter(index));
}

void TNKSAnswerItem::ExcuteFirst()
{
    if (StringUtil::IsNullOrEmpty(_data.answer))
        return;
    // The handler and the answer are both copied, so the call stays valid even if it leads to this
    // row being given new data.
    if (const ChooseHandler onChoose = _onChoose)
        onChoose(AnswerInfo(_data));
    chooseObject->SetActive(true);
}

void TNKSAnswerItem::ShowAnswer(bool active, bool imediately)
{
    StopAll();
    chooseObject->SetActive(false);
    const double alpha = active ? 1 : 0;
    if (imediately)
        answerLabel->setOpacity(alpha);
    else
        Play(Fade(answerLabel, alpha, FadeTime));
}

void TNKSBoxAnswer::SetData(const std::vector<AnswerInfo>& answerInfos, const TNKSAnswerItem::ChooseHandler& onChoose)
{
    for (int i = 0; i < items.size(); ++i) {
        const bool used = i < std::ssize(answerInfos);
        if (used)
            items[i]->SetData(i, answerInfos[i], onChoose);
        items[i]->SetActive(used);
    }
}

// Votes add up by letter across questions, so the answers keep the order of the file: shuffled, a
// letter would stand for a different choice each time.
TNKSGame::TNKSGame()
    : container({.shufflesQuestions = true, .shufflesAnswers = false})
{
}

void TNKSGame::LoadGameAssets()
{
    LoadAssetAsync(infoSoundRefs, _infoSounds);
    LoadAssetAsync(answerSoundRefs, _answerSounds);
    LoadAssetAsync(clickSoundRef, _clickSound);
    LoadAssetAsync(typerSoundRef, _typerSound);
}

void TNKSGame::OnEnable()
{
    image->SetColor(
        frameBG.isEmpty() ? QColor(Qt::transparent) : CollectionExtensions::GetRandom(frameBG).value<QColor>());
}

void TNKSGame::InitGame()
{
    const std::optional<QuestionContainerJson> file = ReadFirstQuestionFile<QuestionContainerJson>();
    if (!file || file->data.empty()) {
        NextPart();
        return;
    }
    container.SetData(*file);
    _finals = file->final;
    StartGame();
}

void TNKSGame::StartGame()
{
    _totalAnswerCount = 0;
    _curentPageFinal = 0;
    blocker->SetActive(false);
    SetMainButton(true);
    boxAnswer->blocker->SetActive(false);
    boxFinal->SetActive(false);
    for (int i = 0; i < MaxAnswers; ++i) {
        // Each count carries its own letter, because Ranking moves the entries away from their
        // index.
        _countChoosed.at(i) = {.indexGate = i};
        choosedAnswerLabels.value(i)->SetText("0");
    }
    // A notice that the survey begins; only once it is sure to play.
    PlayRandomSound(_infoSounds);
    NexQuestion();
}

void TNKSGame::OnSkipClicked()
{
    PlaySound(_clickSound);
    NexQuestion();
}

void TNKSGame::NexQuestion()
{
    if (container.Questions().empty()) {
        ShowResultPage();
        return;
    }
    boxAnswer->SetActive(true);
    boxAnswer->blocker->SetActive(false);
    // The last vote faded rows out; they come back at once, without marks, before the new words go
    // in.
    for (TNKSAnswerItem* row : std::as_const(boxAnswer->items))
        row->ShowAnswer(true, true);
    // Read before Take, so the question about to be shown is included: the last one shows 1, and
    // the result page 0.
    leftQuestionLabel->SetText(QString::number(container.Questions().size()));
    _mainQuestion = container.Take();
    boxAnswer->SetData(_mainQuestion.answer, [this](const AnswerInfo& answer) { ChooseAnswer(answer); });
    ShowQuestion(_mainQuestion.question);
    skipButton->SetText(SkipText);
}

void TNKSGame::ChooseAnswer(const AnswerInfo& answer)
{
    // Two covers work here: this one lifts after a second, while the one on the answers stays
    // until NexQuestion, so a question takes one vote but the button can be pressed again.
    blocker->SetActive(true);
    DelayAction(VoteCoverTime, [this] {
        blocker->SetActive(false);
        PlayRandomSound(_answerSounds);
    });
    ++_totalAnswerCount;
    boxAnswer->blocker->SetActive(true);
    PlaySound(_clickSound);

    const auto& answers = _mainQuestion.answer;
    const auto chosen = std::ranges::find(answers, answer.answer, &AnswerInfo::answer);
    // A row left over from another question counts for no letter.
    if (chosen != answers.end()) {
        const int letter = int(chosen - answers.begin());
        choosedAnswerLabels.value(letter)->SetText(QString::number(++_countChoosed.at(letter).countChoose));
    }
    for (TNKSAnswerItem* row : std::as_const(boxAnswer->items)) {
        if (row->Data().answer != answer.answer)
            row->ShowAnswer(false, false);
    }
    skipButton->SetText(GoOnText);
}

std::vector<TNKSGame::Gate> TNKSGame::Ranking(const std::array<Gate, MaxAnswers>& gates)
{
    std::vector<Gate> ranking(gates.begin(), gates.end());
    // Votes of 2, 5, 2 and 0 for A to D give B, A, C, D.
    std::ranges::stable_sort(ranking, std::greater(), &Gate::countChoose);
    return ranking;
}

QString TNKSGame::PercentText(int votes, int total)
{
    if (total == 0)
        return "0%";
    // The cast cuts the fraction off: 2 votes of 3 show 66%, and three equal shares of 33% add up
    // to 99.
    return QString("%1%").arg(int(float(votes) / float(total) * 100.0F));
}

void TNKSGame::ShowResultPage()
{
    leftQuestionLabel->SetText("0");
    const std::vector<Gate> ranking = Ranking(_countChoosed);
    if (!boxFinal->IsActive()) {
        boxAnswer->SetActive(false);
        // The button keeps its word for the last question until the last page's flash.
        boxFinal->SetActive(true);
    } else {
        const int pages = std::min<int>(int(_finals.size()), MaxAnswers);
        // The page is advanced before the test. With three texts, pages 0 to 2 can show and the
        // next press makes it 3, which ends the part. The bound is tested first and keeps the
        // index inside the ranking.
        if (++_curentPageFinal >= pages || !HasFinal(ranking[_curentPageFinal].indexGate)) {
            NextPart();
            return;
        }
        // When the letter after this one has no result text, the next press ends the part: the button says so with
        // a flash. A list of texts that simply ends after this page gives none.
        const int next = _curentPageFinal + 1;
        if (next < MaxAnswers && !HasFinal(ranking[next].indexGate)) {
            SetMainButton(false);
            DelayAction(LastPageFlash, [this] {
                SetMainButton(true);
                skipButton->SetText(GoOnText);
            });
        }
    }

    // Copied, since the delayed calls run after the local ranking is gone.
    const Gate gate = ranking[_curentPageFinal];
    contentFinalLabel->SetText(_finals.value(gate.indexGate));
    // Emptied first, so that the last page's figures do not stand beside the new letter during the
    // short delays.
    answerTypeLabel->SetText({});
    percentLabel->SetText({});
    countChooseLabel->SetText({});
    answerTypeLabel->SetText("Đáp Án: " + AnswerLetter(gate.indexGate));
    DelayAction(CountDelay, [this, gate] { countChooseLabel->SetText(QString::number(gate.countChoose)); });
    DelayAction(
        PercentDelay, [this, gate] { percentLabel->SetText(PercentText(gate.countChoose, _totalAnswerCount)); });
}

void TNKSGame::SetMainButton(bool enabled)
{
    btnSkipColor->SetColor(enabled ? defaultColor : endColor);
    skipButton->setEnabled(enabled);
}
