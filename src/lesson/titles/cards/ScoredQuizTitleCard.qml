import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/scored-quiz"; scenery: "backgrounds/evening"; accent: Theme.sun }
