/*
 * Gives panels without pages their default next and back, and formats times and screen names.
 */
#include "lesson/PartPanel.h"

#include "lesson/LessonScene.h"

void PartPanel::NextPage()
{
    LessonScene::Instance->NextPart();
}

void PartPanel::PrevPage()
{
    LessonScene::Instance->PrevPart();
}

QString MinutesAndSeconds(int totalSeconds)
{
    // Minutes are not carried into hours: 3700 gives "61:40".
    return QString::asprintf("%02d:%02d", totalSeconds / 60, totalSeconds % 60);
}

QString NameOf(LessonPartType screen)
{
    // The order must match the enum's values, which index this list; a value outside it gives an
    // empty string.
    static const QStringList names{
        "INTRO", "BEGIN", "PHOTO_SLIDE", "VIDEO_STORY", "QUIZ_GAME", "OUTTRO", "CREDIT", "PHOTO_SLIDE_VIDEO"};
    return names.value(int(screen));
}
