import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/wheel"; scenery: "backgrounds/evening"; accent: Theme.sun }
