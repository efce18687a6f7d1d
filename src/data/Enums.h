// The enumerations that the whole app shares. Their numbers are stored and sent, so they never change.
#pragma once

enum class UserPermission { ADMIN = 0, LEADER = 1, TEACHER = 2, CUSTOM = 4 };

enum class LessonState { LOCKED, AVAILABLE, COMPLETED, PRIVATE };

enum class LessonPartType { INTRO, BEGIN, PHOTO_SLIDE, VIDEO_STORY, QUIZ_GAME, OUTTRO, CREDIT, PHOTO_SLIDE_VIDEO };

// Also each game's slot in the game host.
enum class GameType {
    TOUCH_TO_VOTE,
    TOUCH_THE_CAR,
    TOUCH_THE_CHILD,
    TOUCH_THE_SHAPE,
    WHEEL_FORTUNE,
    FIND_COLUM_ANSWER,
    FIND_THE_FINAL_PICTURE,
    TNDS,
    TNKS,
    QUIZ_KS,
    QUIZ_MN,
    QUIZ_MUSIC,
};

// The order in which a grid lays out its children.
enum class Sorting { NONE, ALPHABETIC, HORIZONTAL, VERTICAL, CUSTOM };
