import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/touch-the-child"; scenery: "backgrounds/schoolyard"; accent: Theme.leaf }
