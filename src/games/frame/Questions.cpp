/*
 * Turns the file's entries into questions with marked answers, which Take then hands out from the
 * front.
 */
#include "games/frame/Questions.h"

#include "core/CollectionExtensions.h"

void QuestionContainer::SetData(QuestionContainerJson json)
{
    if (_rules.shufflesQuestions)
        CollectionExtensions::ShuffleInPlace(json.data);
    _runtimeQuestion.clear();
    for (const QuestionJson& entry : json.data)
        _runtimeQuestion.push_back(ConvertFrom(entry));
    _total = int(_runtimeQuestion.size());
}

Question QuestionContainer::ConvertFrom(const QuestionJson& entry) const
{
    std::vector<AnswerInfo> answers;
    // With positions, r = "2" marks a[1]. Only the first four answers are looked at, so r = "5"
    // marks none.
    for (int i = 0; i < std::min<qsizetype>(entry.a.size(), MaxAnswers); ++i)
        answers.push_back({entry.a[i], entry.r == (_rules.namesRightAnswer ? entry.a[i] : QString::number(i + 1))});
    if (_rules.shufflesAnswers)
        CollectionExtensions::ShuffleInPlace(answers);
    const auto right = std::ranges::find_if(answers, &AnswerInfo::isCorrect);
    // This has to follow the shuffle, which would move the right answer away again. The answer
    // that was last takes its place.
    if (_rules.honoursRightLast && entry.rlast == 1 && right != answers.end())
        std::swap(*right, answers.back());
    return {entry.q, answers, entry.audio};
}

Question QuestionContainer::Take()
{
    Question first = std::move(_runtimeQuestion.front());
    _runtimeQuestion.pop_front();
    return first;
}
