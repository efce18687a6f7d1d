import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/touch-the-shape"; scenery: "backgrounds/lotus-pond"; accent: Theme.grape }
