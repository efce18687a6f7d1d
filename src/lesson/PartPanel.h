// A panel that plays one kind of part. It reads its part when it becomes active and resets itself when it becomes
// inactive; the lesson scene tells it when to start and hands it the teacher's next and back.
#pragma once

#include "data/Enums.h"
#include "platform/SceneObject.h"

class PartPanel : public SceneObject
{
    Q_OBJECT
    QML_ELEMENT

public:
    // Once, when the lesson scene starts. The panel is not active then.
    virtual void LoadGameAssets() { }
    // Right after the panel has become active, unless it has left its part already.
    virtual void StartView() { }
    // The on-screen next and back buttons. A panel without pages leaves its part.
    virtual void NextPage();
    virtual void PrevPage();
    // The time that the teacher confirmed in the timer dialog, in seconds.
    virtual void OnTimerSet(int /*totalSeconds*/) { }
};

// "01:15" for 75.
QString MinutesAndSeconds(int totalSeconds);
// "PHOTO_SLIDE" for LessonPartType::PHOTO_SLIDE.
QString NameOf(LessonPartType screen);
