import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/photo-slide-video"; scenery: "backgrounds/countryside"; accent: Theme.grape }
