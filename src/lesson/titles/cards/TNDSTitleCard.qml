import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/tnds"; scenery: "backgrounds/schoolyard"; accent: Theme.primary }
