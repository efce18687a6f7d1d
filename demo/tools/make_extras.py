#!/usr/bin/python3
"""Makes the two packs, and the media of the grade and the school level that have their own."""
from animals import *
from people import BOY, GIRL, person
from street import bicycle
import tunes


def terraced_valley():
    return (rect(0, 0, WIDTH, HEIGHT, gradient("#8ED6FF", "#FFF3DC", "#FFF3DC")) + at(330, 220, sun(), 0.7)
            + each(cloud(), (520, 280, 0.7), (1500, 170, 0.9, 0, True), (1820, 360, 0.6)) + each(bird(), (1040, 250), (1110, 210, 0.7))
            + each(mountain("#C4E6EC"), (760, 740, 0.9), (1240, 740, 0.7, 0, True))
            + each(mountain("#A3D6D8"), (190, 760, 1.2), (1760, 760, 1.3, 0, True))
            + hills([(0, 720), (900, 730), (1920, 710)], "#C8EAAC") + each(terraces(), (250, 900, 1.15), (1700, 900, 1.05, 0, True))
            + at(1700, 640, cottage(), 0.55) + rice_field([(0, 900), (900, 870), (1920, 890)], "#E6EB98", 1, 0.5)
            + rice_field([(0, 990), (900, 970), (1920, 990)], "#ADDF80", 2, 0.65) + at(1330, 960, stork(), 0.7, flip=True)
            + each(rice_stalks(), (70, 1090), (230, 1100, 0.8), (1860, 1090, 1, 0, True), (1700, 1100, 0.8, 0, True)))


def kite_meadow():
    return (rect(0, 0, WIDTH, HEIGHT, gradient("#7CCDFC", "#E4F7FF", "#E4F7FF"))
            + each(cloud(), (420, 150, 0.7), (1420, 130, 0.55, 0, True), (130, 560, 0.6), (1800, 560, 0.7))
            + at(220, 260, kite(), 0.9, 18) + at(1730, 250, kite(GRAPE, PINK), 0.8, -16, True)
            + hills([(0, 780), (500, 820), (1200, 830), (1920, 770)], "#BFE79E") + each(round_tree(), (90, 830, 0.9), (1820, 820, 1))
            + hills([(0, 900), (700, 880), (1400, 910), (1920, 880)], gradient("#9BDA74", "#6FC65F")) + at(1610, 990, bicycle(), 0.55)
            + each(flower(), (240, 960), (520, 1030, 0.8), (1340, 1020), (900, 990, 0.7)) + each(tuft(), (380, 990), (1150, 960, 0.8))
            + each(bush(LEAF, SUN), (80, 1100, 1.2), (1860, 1100, 1.1)) + at(420, 830, butterfly(), 0.8, 20))


def packs():
    for name, picture in (("terraces", terraced_valley()), ("meadow", kite_meadow()), ("lotus-pond", backdrop("lotus-pond"))):
        write_picture(f"packs/backgrounds/{name}.png", picture)
    write_tune("packs/music/morning.ogg", tunes.song(tunes.MORNING, 88, tunes.music.FLUTE, tunes.music.ZITHER, tunes.band.STROLL))
    write_tune("packs/music/river.ogg", tunes.song(tunes.RIVER, 92, tunes.music.ZITHER))


def _write_intro(name, scenery, words, colour, figures):
    """The figures, each (x, picture), hop up one by one under the title."""
    def frame(t):
        return ("".join(at(x, 980 - 16 * abs(wave(t + i / 4, 1)), figure, pop(t, 0.2 + 0.25 * i)) for i, (x, figure) in enumerate(figures))
                + at(960, 300, at(-960, -300, cover("", "Cùng học với ZOR", words, colour)), pop(t, 0.9)))
    write_video(name, scenery, frame, tunes.soundtrack([tunes.FANFARE], 4.6))


def second_grade():
    hello = dict(left=(-128, -286), right=(128, -286), mouth="open")
    _write_intro("media/grade-19/intro.mp4", kite_meadow(), "Chào các bạn lớp 2!", PRIMARY,
                 ((600, person(BOY, satchel=ORANGE, **hello)), (960, at(0, 0, mascot(100, 100, "happy", "open"), 0.92)),
                  (1320, person(GIRL, satchel=GRAPE, **hello))))
    write_picture("media/grade-19/chapter.png", kite_meadow())
    write_picture("media/grade-19/credit.png", terraced_valley())


def preschool():
    _write_intro("media/school-level-3/intro.mp4", farmyard(), "Bé vui khám phá", GREEN,
                 ((520, at(0, 0, farm_duck(), 0.9)), (960, dog()), (1420, at(0, 0, pig(), 0.9, flip=True))))
    write_picture("media/school-level-3/chapter.png", farmyard())
    write_picture("media/school-level-3/credit.png", farmyard() + at(190, 960, grounded(rooster(), 130), 0.6)
                  + each(grounded(chick(), 44), (1640, 980, 0.8, 0, True), (1750, 950, 0.7, 0, True)))


if __name__ == "__main__":
    run(packs, second_grade, preschool)
