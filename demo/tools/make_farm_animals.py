#!/usr/bin/python3
"""Draws lesson 3, Những con vật trong nông trại."""
from animals import *
from people import PLAYING_BOY, PLAYING_GIRL, person
import tunes

LESSON = "lessons/3"


def title_page():
    return cover(farmyard() + at(440, 930, grounded(cow(), 230), 0.95) + at(1500, 940, grounded(pig()), 0.9, flip=True)
                 + at(860, 950, grounded(rooster(), 130), 0.75) + at(1130, 960, grounded(dog(), 140), 0.78)
                 + each(grounded(chick(), 44), (660, 1000, 0.8), (1330, 1010, 0.8, 0, True)),
                 "Thế giới động vật", "Bé thăm nông trại", GREEN)


def portrait(animal, size, name, call, fact):
    return (farmyard() + at(570, 950, grounded(animal), size) + speech(1090, 240, call)
            + panel(1400, 690, 720, 400, PAPER) + text(1400, 596, name, 104, GREEN, TITLE_FONT) + text(1400, 768, fact, 54))


def riddle(animal, size, verse, name):
    """The question page and the answer page."""
    words = panel(1360, 620, 800, 520, PAPER) + text(1360, 620, verse, 60, leading=1.6)
    return (farmyard() + heading("Đố bé con gì?", GRAPE) + at(560, 930, grounded(silhouette(animal)), size)
            + text(550, 930 - 170 * size, "?", 200, SUN, TITLE_FONT) + words,
            farmyard() + heading(name, GREEN) + at(560, 930, grounded(animal), size)
            + each(star(), (230, 400, 0.8, -12), (870, 350, 0.7, 14)) + words)


def caring():
    ground = rect(-300, 110, 600, 140, GRASS)
    grain = "".join(circle(x, y, 5, "#E8A23A") for x, y in ((10, 10), (30, 44), (14, 70), (44, 96), (24, 124), (50, 168), (20, 176), (70, 182)))
    water = path("M-64 -44H64L78 0H-78Z", CORAL) + ellipse(0, -44, 64, 13, SKY, stroke=shade(CORAL), stroke_width=5)
    return cards("Bé yêu vật nuôi",
                 (ground + at(-110, 186, person(PLAYING_GIRL, right=(128, -220), gaze=1), 0.85) + grain
                  + each(chick(), (116, 190, 0.7, 0, True), (186, 150, 0.6, 0, True)), "Cho ăn", "", GREEN),
                 (ground + at(40, 170, dog(), 0.85) + at(-130, 200, water), "Cho uống nước", "", GREEN),
                 (ground + at(100, 186, dog(), 0.6) + at(-100, 186, person(PLAYING_BOY, right=(176, -262), eyes="happy"), 0.88),
                  "Vuốt ve\nnhẹ nhàng", "", GREEN), fill=GREEN)


def slides():
    write_slides(f"{LESSON}/meet-the-animals", title_page(),
                 portrait(rooster(), 1.35, "Gà trống", "Ò… ó… o!", "Có mào đỏ,\ngáy vang mỗi sáng."),
                 portrait(farm_duck(), 1.55, "Con vịt", "Cạp, cạp!", "Chân có màng,\nbơi rất giỏi."),
                 portrait(pig(), 1.55, "Con lợn", "Ụt ịt, ụt ịt!", "Bụng tròn, đuôi xoăn,\nthích ăn cám."),
                 portrait(cow(), 1.35, "Bò sữa", "Ụm… bò!", "Thích ăn cỏ,\ncho bé sữa thơm."),
                 portrait(dog(), 1.55, "Con chó", "Gâu, gâu!", "Mũi rất thính,\ngiúp bé trông nhà."))
    write_slides(f"{LESSON}/riddles",
                 *riddle(rooster(), 1.2, "Đầu đội mũ đỏ\nĐuôi uốn cầu vồng\nTrời vừa rạng đông\nGọi cả nhà dậy?", "Là chú gà trống!"),
                 *riddle(pig(), 1.4, "Mũi hếch, bụng tròn\nCái đuôi xoăn tít\nMiệng kêu ụt ịt\nĂn no ngủ khì?", "Là chú lợn con!"))
    write_slides(f"{LESSON}/caring", caring())
    write_tune(f"{LESSON}/meet-the-animals/music.ogg", tunes.song(tunes.FARM, 112))


def counting_ducks():
    numbers = ("Một", "Hai", "Ba", "Bốn", "Năm")
    arrivals = [4 + 2.4 * i for i in range(len(numbers))]
    together = arrivals[-1] + 2.4

    def frame(t):
        def swim(figure, x, arrival, size, phase):
            away = (1 - progress(t, arrival - 2.4, arrival)) ** 2
            return at(x + (WIDTH + 220 - x) * away, 850 + 5 * wave(t + phase, 0.6), figure, size, 3 * wave(t + phase, 0.45), True)

        picture = swim(duck(WHITE), 360, 2.4, 2.9, 0)
        for i, arrival in enumerate(arrivals):
            x = 710 + 230 * i
            picture += swim(duck(), x, arrival, 1.5, i / 3) + at(x - 30, 620, badge(0, 0, i + 1, CORAL, 60), pop(t, arrival))
        counted = ((arrival, f"{word} chú vịt con") for arrival, word in zip(arrivals, numbers))
        return picture + captions(t, (0, "Vịt mẹ gọi đàn con đi bơi."), *counted, (together, "Có tất cả 5 chú vịt con!"))

    pond = (at(WIDTH, 0, farmyard(), flip=True)
            + hills([(0, 720), (600, 700), (1300, 706), (1920, 720)], gradient("#9BE2E8", "#4FBBD2"))
            + line("M220 940h130m24 0h30M900 960h150M1340 930h100m24 0h30M620 750h110", WHITE, 6, opacity=0.5)
            + each(lily_pad(), (150, 1030, 1.2), (640, 1040, 0.8), (1740, 1020, 1.3, 0, True)) + at(150, 1030, lotus(), 0.7)
            + at(1740, 1020, frog(), 0.9))
    write_video(f"{LESSON}/counting-ducks/ducks.mp4", pond, frame,
                tunes.soundtrack(tunes.FARM, 19.5, *((arrival, tunes.CHIME) for arrival in arrivals)))


if __name__ == "__main__":
    run(slides, counting_ducks)
