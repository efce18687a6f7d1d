import QtQuick
import Zor.Lesson

PartTitlePanel {
    anchors.fill: parent
    visible: false
    settings: [
        PartTitleSetting { cardId: "part_PHOTO_SLIDE"; assetRef: "layouts/PhotoSlideTitleCard" },
        PartTitleSetting { cardId: "part_VIDEO_STORY"; assetRef: "layouts/VideoStoryTitleCard" },
        PartTitleSetting { cardId: "part_PHOTO_SLIDE_VIDEO"; assetRef: "layouts/PhotoSlideVideoTitleCard" },
        PartTitleSetting { cardId: "game_TouchAndVote"; assetRef: "layouts/TouchAndVoteTitleCard" },
        PartTitleSetting { cardId: "game_TouchTheCar"; assetRef: "layouts/TouchTheCarTitleCard" },
        PartTitleSetting { cardId: "game_TouchTheChild"; assetRef: "layouts/TouchTheChildTitleCard" },
        PartTitleSetting { cardId: "game_TouchTheShape"; assetRef: "layouts/TouchTheShapeTitleCard" },
        PartTitleSetting { cardId: "game_1"; assetRef: "layouts/FindPictureTitleCard" },
        PartTitleSetting { cardId: "game_2"; assetRef: "layouts/FindColumnTitleCard" },
        PartTitleSetting { cardId: "game_3"; assetRef: "layouts/WheelTitleCard" },
        PartTitleSetting { cardId: "game_4"; assetRef: "layouts/TNDSTitleCard" },
        PartTitleSetting { cardId: "game_5"; assetRef: "layouts/SurveyTitleCard" },
        PartTitleSetting { cardId: "game_6"; assetRef: "layouts/ScoredQuizTitleCard" },
        PartTitleSetting { cardId: "game_7"; assetRef: "layouts/PictureQuizTitleCard" },
        PartTitleSetting { cardId: "game_8"; assetRef: "layouts/MusicQuizTitleCard" },
        PartTitleSetting { cardId: "custom_sprite"; assetRef: "layouts/CustomTitleCard" },
        PartTitleSetting { cardId: "default"; assetRef: "layouts/DefaultTitleCard" }
    ]
}
