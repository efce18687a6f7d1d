import Zor.Lesson
import Zor.Ui

TitleCard { vignette: "cards/touch-and-vote"; scenery: "backgrounds/lotus-pond"; accent: Theme.coral }
