import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/photo-slide"; scenery: "backgrounds/countryside"; accent: Theme.primary }
