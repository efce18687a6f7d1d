import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/picture-quiz"; scenery: "backgrounds/countryside"; accent: Theme.leaf }
