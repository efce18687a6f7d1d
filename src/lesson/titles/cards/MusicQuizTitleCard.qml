import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/music-quiz"; scenery: "backgrounds/evening"; accent: Theme.grape }
