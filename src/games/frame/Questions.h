// The question file of the five quizzes, and the store that their questions are played from.
#pragma once

#include "platform/Json.h"

#include <deque>

// A question has at most this many answers, lettered A to D. Of more in a file, the first are used.
constexpr int MaxAnswers = 4;

// "A" for 0.
inline QString AnswerLetter(int index)
{
    return QChar('A' + index);
}

// A question and its choices, as every choice game's question file gives them.
struct ChoiceJson
{
    QString q{};
    QStringList a{};
    // The right answer: its position counted from 1, or in the picture quiz its file name.
    QString r{};
};
BOOST_DESCRIBE_STRUCT(ChoiceJson, (), (q, a, r))

struct QuestionJson : ChoiceJson
{
    // 1 shows the right answer last.
    int rlast = 0;
    // The file name of the question's sound.
    QString audio{};
};
BOOST_DESCRIBE_STRUCT(QuestionJson, (ChoiceJson), (rlast, audio))

struct QuestionContainerJson
{
    std::vector<QuestionJson> data{};
    // The survey's result texts, by letter.
    QStringList final{};
};
BOOST_DESCRIBE_STRUCT(QuestionContainerJson, (), (data, final))

struct AnswerInfo
{
    QString answer{};
    bool isCorrect = false;
};

struct Question
{
    QString question{};
    std::vector<AnswerInfo> answer{};
    QString questionAudio{};
};

// Each quiz's store is one of these with its own rules.
class QuestionContainer
{
public:
    struct Rules
    {
        bool shufflesQuestions = false;
        bool shufflesAnswers = true;
        bool honoursRightLast = false;
        // `r` is the right answer's own text, not its position.
        bool namesRightAnswer = false;
    };

    explicit QuestionContainer(Rules rules)
        : _rules(rules)
    {
    }

    // Replaces all questions with those of the file.
    void SetData(QuestionContainerJson json);
    Question ConvertFrom(const QuestionJson& entry) const;
    // The questions still to come.
    const std::deque<Question>& Questions() const { return _runtimeQuestion; }
    // Takes the first of them. There must be one.
    Question Take();
    // How many the file had.
    int Total() const { return _total; }

private:
    Rules _rules;
    std::deque<Question> _runtimeQuestion;
    int _total = 0;
};
