import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/find-picture"; scenery: "backgrounds/countryside"; accent: Theme.grape }
