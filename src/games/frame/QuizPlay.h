// The question file of the touch games and of touch and vote.
#pragma once

#include "platform/Json.h"

struct QuizData
{
    QString question{};
    QString answer{};
    // Shows the right option last instead of at random.
    bool answer_last = false;
    QStringList wrong{};
};
BOOST_DESCRIBE_STRUCT(QuizData, (), (question, answer, answer_last, wrong))

struct QuizPlay
{
    std::vector<QuizData> data{};
};
BOOST_DESCRIBE_STRUCT(QuizPlay, (), (data))
