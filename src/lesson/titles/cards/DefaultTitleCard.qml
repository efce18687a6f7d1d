import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/default"; scenery: "backgrounds/schoolyard"; accent: Theme.primary }
