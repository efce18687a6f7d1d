import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/touch-the-car"; scenery: "backgrounds/countryside"; accent: Theme.coral }
