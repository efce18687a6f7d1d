/*
 * Turns slice labels into points and raw question records into the playable list.
 */
#include "games/wheel/WheelRecords.h"

#include "core/StringUtil.h"

int WheelSlice::Points() const
{
    bool ok = false;
    // "+50" gives 50; a value with letters gives 0.
    const int points = QString(value).remove('+').toInt(&ok);
    return ok ? points : 0;
}

void WheelContainer::SetData(const QuestionWheelContainerJson& json)
{
    questions.clear();
    for (const QuestionWheelJson& entry : json.data) {
        if (!StringUtil::ClearWhiteSpace(entry.a).isEmpty())
            questions.push_back({.question = entry.q, .answer = entry.a});
    }
}
