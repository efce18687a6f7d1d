import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/find-column"; scenery: "backgrounds/lotus-pond"; accent: Theme.primary }
