import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/video-story"; scenery: "backgrounds/lotus-pond"; accent: Theme.coral }
