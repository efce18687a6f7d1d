import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/survey"; scenery: "backgrounds/lotus-pond"; accent: Theme.leaf }
