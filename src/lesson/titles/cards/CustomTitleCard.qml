import Zor.Lesson
import Zor.Ui

TitleCard { scenery: "backgrounds/schoolyard"; accent: Theme.sun }
