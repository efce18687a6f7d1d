#!/usr/bin/python3
"""Draws lesson 1, An toàn giao thông."""
from street import *
import road_sounds
import tunes

LESSON = "lessons/1"


def walking_together(step=0, **face):
    return (at(-100, 0, person(MOTHER, right=(100, -196), step=step, **face))
            + at(116, 0, person(GIRL, left=(-112, -182), step=-step, satchel=GRAPE, **face)))


def title_page():
    return cover(street(960) + at(1700, 1040, on_post(traffic_light(STOP), 400), 0.95) + at(310, 945, car(TEAL), 0.95)
                 + at(690, 1050, person(BOY, left=(-126, -290), right=(120, -150), satchel=ORANGE, mouth="open"), 1.05)
                 + at(1260, 1050, person(GIRL, left=(-126, -150), right=(130, -284), satchel=GRAPE, eyes="happy"), 1.05)
                 + at(975, 1054, mascot(30, 30, mouth="open"), 0.88), "Kỹ năng sống", "An toàn giao thông", PRIMARY)


def ways_to_school():
    ground = rect(-200, 160, 400, 90, "#CFD8E8") + at(90, -180, cloud(), 0.4)
    return cards("Em đến trường bằng gì?",
                 (ground + at(-4, 200, walking_together(0.6), 0.66), "Đi bộ"),
                 (ground + at(0, 200, bicycle(), 0.76), "Xe đạp"),
                 (ground + at(0, 200, scooter(), 0.62), "Xe máy"),
                 (ground + at(0, 200, bus(), 0.51), "Xe buýt"))


def pavement_and_road():
    return (street() + heading("Em đi bộ trên vỉa hè") + at(740, 668, walking_together(0.6), 0.6)
            + at(1500, 825, car(GRAPE), 0.78, flip=True) + at(370, 965, scooter(), 0.66)
            + pill(1100, 626, "Vỉa hè", 58, GREEN) + pill(1000, 890, "Lòng đường", 58, RED))


def lights():
    def lamp(colour):
        return line("M0 150V220", "#66728F", 22) + at(0, -8, traffic_light(colour), 1.05)
    return cards("Đèn giao thông nói gì?",
                 (lamp(STOP), "Đèn đỏ", "Dừng lại,\nkhông được đi", RED, "#FFE6E4"),
                 (lamp(WAIT), "Đèn vàng", "Dừng lại\ntrước vạch dừng", AMBER, "#FFF4D1"),
                 (lamp(GO), "Đèn xanh", "Được đi,\nnhớ quan sát", GREEN, "#DFF7E4"))


def signs():
    post = line("M0 100V220", "#66728F", 22)
    return cards("Những biển báo em hay gặp",
                 (post + at(0, -16, crossing_sign()), "Lối sang đường", "Nơi người đi bộ\nqua đường"),
                 (post + at(0, -16, children_sign()), "Có trẻ em", "Xe đi chậm,\nchú ý quan sát", AMBER),
                 (post + at(0, -16, no_walking_sign()), "Cấm đi bộ", "Em không đi\nvào đường này", RED))


def playing_in_yard(mark=True):
    return (at(250, -130, cloud(), 0.5) + rect(-400, 50, 800, 160, GRASS) + at(-380, 60, fence(20), 0.9)
            + at(-290, 90, round_tree(), 1.05)
            + at(-110, 180, person(PLAYING_BOY, (-120, -200), (120, -240), 1, mouth="open"), 0.8) + at(30, 140, ball(), 0.85)
            + at(190, 180, person(PLAYING_GIRL, (-130, -270), (130, -270), eyes="happy", mouth="open"), 0.8)
            + (at(316, -136, verdict(True), 0.9) if mark else ""))


def playing_on_road(mark=True):
    return (at(250, -130, cloud(), 0.5) + rect(-400, 10, 800, 40, "#F7E3C1") + rect(-400, 50, 800, 160, ASPHALT)
            + line("M-380 130h80m80 0h80m80 0h80m80 0h80m80 0h80", "#FFE08A", 8) + at(250, 130, car(CORAL), 0.75, flip=True)
            + at(-210, 180, person(PLAYING_BOY, (-120, -250), (120, -250), 1, mouth="worried", gaze=1), 0.8)
            + at(-70, 146, ball(), 0.85) + line("M62 -16l-24 -26M46 20l-34 -10M94 -36l-6 -32", RED, 9)
            + (at(316, -136, verdict(False), 0.9) if mark else ""))


def where_to_play():
    return cards("Em chơi ở đâu?", (playing_in_yard(), "Nên", "Chơi ở sân trường, công viên", GREEN),
                 (playing_on_road(), "Không nên", "Đá bóng dưới lòng đường", RED))


def riding():
    rules = ("Đội mũ bảo hiểm", "Ngồi ngay ngắn", "Ôm chắc người lớn")
    return (street() + heading("Khi ngồi sau xe máy") + at(560, 965, scooter(), 1.2) + panel(1370, 640, 780, 520, PAPER)
            + "".join(at(1075, y, verdict(True), 0.8) + text(1150, y, rule, 60, anchor="start")
                      for y, rule in zip((490, 640, 790), rules)))


def slides():
    write_slides(f"{LESSON}/road-to-school", title_page(), ways_to_school(), pavement_and_road(), lights(), signs())
    write_picture(f"{LESSON}/safe-habits/1.png", where_to_play())
    write_picture(f"{LESSON}/safe-habits/3.png", riding())
    write_picture(f"{LESSON}/safe-habits/4.png", rhyme(
        "Em ghi nhớ", "Em đi trên hè\nNgồi xe đội mũ\nĐèn đỏ dừng bước\nNhìn trước, nhìn sau\nĐèn xanh cùng nhau\nQua đường, bạn nhé!",
        at(0, 0, mascot(right=80, mouth="open", tilt=-4), 1.05)))
    write_tune(f"{LESSON}/road-to-school/music.ogg", tunes.song(tunes.STREET))


def crossing_story():
    green, setting_off, across = 8, 13, 17.5

    def frame(t):
        def drive(colour, x, y, size, leftwards=False):
            return at(x, y, car(colour, (-x if leftwards else x) * 1.3), size, flip=leftwards)

        def arrive(start, end):
            return (1 - progress(t, start, end)) ** 2

        way = progress(t, setting_off, across)
        step = wave(t - setting_off, 4 / 3) if 0 < way < 1 else 0
        gaze = -ease(t, 9.6, 10) + 2 * ease(t, 10.7, 11.2) - 2 * ease(t, 11.7, 12.2) + ease(t, 12.6, 13)
        glad = t > across
        eyes, mouth = ("happy", "open") if glad else (blink(t), "smile")
        calf = mascot(96 + 10 * wave(t, 2) if glad else 100 * ease(t, 12.6, 13), 76, eyes, mouth, 13 * gaze, hop=abs(step) * 12)
        pair = (at(140, 0, person(MOTHER, left=(-136, -186), step=step, eyes=eyes, gaze=gaze)) + at(-150, 0, calf, 0.92))
        looking = at(680 if gaze < 0 else 1210, 450, arrow("M-40 0H30", (40, 0, 90), ORANGE, 18), 1.2 * abs(gaze), flip=gaze < 0)
        return (at(1360, 664, on_post(crossing_light(t > green), 230))
                + (at(960, 664, pair, 0.62) if way == 0 else "") + (looking if abs(gaze) > 0.05 else "")
                + drive(SUN, 2200 - 620 * t, 815, 0.75, True) + drive(GRAPE, 1470 + 800 * arrive(4.6, 7.6), 815, 0.75, True)
                + drive(TEAL, -1300 + 640 * t, 960, 0.95) + drive(CORAL, 400 - 700 * arrive(5, 7.8), 960, 0.95)
                + (at(960, 664 + 390 * way, pair, 0.62 + 0.3 * way) if way else "")
                + (each(star(), *((x, y, pop(t, across + i * 0.15), 14 * wave(t, 0.6))
                                  for i, (x, y) in enumerate(((560, 620), (690, 480), (1240, 470))))) if glad else "")
                + captions(t, (0, "Nghé và cô giáo muốn sang đường."), (3.6, "Đèn đỏ! Nghé đứng chờ trên vỉa hè."),
                           (green, "Đèn xanh rồi, xe đã dừng hẳn."), (9.9, "Nghé nhìn kĩ cả hai bên đường."),
                           (setting_off, "Nắm tay cô, đi trên vạch kẻ đường."), (across, "Nghé sang đường an toàn rồi!")))

    write_video(f"{LESSON}/crossing-story/story.mp4", street(960), frame,
                tunes.soundtrack(tunes.STREET, 21, (green, tunes.CHIME), (across, tunes.CHIME)))


def helmet_steps():
    steps = ((1, "Chọn mũ\nvừa đầu"), (4.2, "Đội mũ\nngay ngắn"), (7.4, "Cài quai\nchắc chắn"))
    done = 10.4

    def frame(t):
        lowered, closed = ease(t, 4.2, 5.8), ease(t, 7.6, 8.8)
        height = -62 * (1 - lowered)
        held = ease(t, 6.4, 7.4)
        hand = (128 - 24 * held - 70 * closed, -346 + height + (136 - height) * held)
        if t > done:
            hand = (hand[0] + 100 * ease(t, done, done + 0.4), hand[1] - (60 + 8 * wave(t, 1.5)) * ease(t, done, done + 0.4))
        hat = at(0, height, (strap(closed) if lowered > 0.9 else "") + helmet(BLUE),
                 turn=5 * wave(t, 0.6) * (1 - lowered))
        child = person(PLAYING_BOY, (-hand[0], hand[1]), hand, eyes="happy" if t > done else blink(t),
                       mouth="open" if t > done else "smile", hat=hat)
        return (at(560, 980, child + mirrored(circle(*hand, 19, SKIN, stroke=SKIN_DARK, stroke_width=2)), 1.34)
                + "".join(at(1360, 400 + 230 * i, panel(0, 0, 700, 190) + badge(-250, 0, i + 1, radius=56)
                             + text(-160, 0, words, 60, anchor="start", leading=1.2)
                             + at(256, 0, verdict(True), 0.8 * pop(t, start + 2.2)), pop(t, start))
                          for i, (start, words) in enumerate(steps)))

    scenery = backdrop("paper") + circle(560, 650, 350, "#D5EEFF") + heading("Ba bước đội mũ bảo hiểm")
    write_video(f"{LESSON}/safe-habits/2.mp4", scenery, frame,
                tunes.soundtrack(tunes.STREET[1:], 12.5, *((start + 2.2, tunes.CHIME) for start, _ in steps)))


# The picture quiz: pictures to pick from, 960 x 592, and the sounds of its questions.
CELL = (960, 592)


def view(content, wash="#E3F4FF"):
    """A picture of the quiz, drawn about its centre."""
    width, height = CELL
    return rect(0, 0, width, height, gradient(wash, WHITE)) + at(width / 2, height / 2, content)


def lamp_on_a_corner(lamp, size=1.4):
    return view(rect(-480, 190, 960, 110, "#F7E3C1") + at(-300, -170, cloud(), 0.5) + at(330, 200, bush(), 0.8)
                + at(0, 250, lamp, size))


def bust(look, hat, wash):
    shoulders = (rect(-40, 60, 80, 80, SKIN_DARK, 20)
                 + path("M-240 300C-240 150 -130 112 0 112C130 112 240 150 240 300Z", look.shirt)
                 + path("M-44 112H44L0 168Z", SKIN))
    return view(at(-330, -170, sparkle(), 1.6) + at(340, 150, star(), 0.5) + shoulders
                + at(0, -20, head(look, mouth="open", hat=hat), 1.3), wash)


def conical_hat():
    ribs = line("".join(f"M0 -215L{x} -40" for x in range(-120, 130, 48)), shade("#F3D27A", 0.2), 4)
    return soft("M-190 -36L0 -215L190 -36Q0 -8 -190 -36Z", "#F3D27A", 6) + ribs + line("M-190 -36Q0 -8 190 -36", "#D9AE4F", 10)


def wool_hat():
    return (path("M-98 -26C-110 -180 110 -180 98 -26Z", CORAL) + rect(-106, -58, 212, 44, shade(CORAL), 20)
            + circle(0, -168, 30, CREAM) + line("M-50 -100Q0 -116 50 -100", tint(CORAL), 8))


def cap():
    return (ellipse(96, -44, 110, 24, shade(BLUE, 0.25)) + path("M-96 -36C-100 -170 100 -170 96 -36Z", BLUE)
            + circle(0, -146, 12, SUN) + line("M-96 -38Q0 -58 96 -38", shade(BLUE), 10))


def on_the_street(*figures):
    road = (rect(-480, -300, 960, 300, gradient("#8ED6FF", "#E4F7FF")) + at(-260, -190, cloud(), 0.5)
            + at(200, -40, shop_house("#FFE9A8", 240, ORANGE), 0.9) + at(-150, -40, shop_house("#BFE6DD", 220, TEAL), 0.9)
            + rect(-480, -40, 960, 120, "#F7E3C1") + rect(-480, 80, 960, 220, ASPHALT)
            + line("M-470 200h100m90 0h100m90 0h100m90 0h100m90 0h100", "#FFE08A", 10))
    return view(road + "".join(figures))


def picture_quiz():
    folder = f"{LESSON}/picture-quiz"
    pictures = {
        "walk-green": lamp_on_a_corner(on_post(crossing_light(True), 180)),
        "walk-red": lamp_on_a_corner(on_post(crossing_light(False), 180)),
        "light-red": lamp_on_a_corner(on_post(traffic_light(STOP), 240), 1.12),
        "light-yellow": lamp_on_a_corner(on_post(traffic_light(WAIT), 240), 1.12),
        "helmet": bust(PLAYING_BOY, strap() + helmet(SUN), "#E3F4FF"),
        "straw-hat": bust(PLAYING_GIRL, conical_hat(), "#FFF1D6"),
        "wool-hat": bust(Look("short", TEAL, PRIMARY), wool_hat(), "#E8F6E4"),
        "cap": bust(Look("bunches", CORAL, GRAPE, True), cap(), "#F1EAFF"),
        "safe-walk": on_the_street(at(-60, 70, walking_together(0.6), 0.62), at(330, 280, car(GRAPE), 0.6, flip=True)),
        "run-across": on_the_street(at(380, 290, car(CORAL), 0.75, flip=True),
                                    at(-120, 250, person(PLAYING_BOY, (-130, -300), (130, -300), 1, mouth="open"), 0.62)),
        "ball-on-road": view(at(0, 20, playing_on_road(mark=False), 1.2)),
        "yard": view(at(0, 20, playing_in_yard(mark=False), 1.2), "#DDF3FF"),
    }
    for name, picture in pictures.items():
        write_picture(f"{folder}/{name}.png", picture, CELL)
    for name, sound in (("crossing.ogg", road_sounds.crossing_signal()), ("scooter.ogg", road_sounds.engine()),
                        ("horn.ogg", road_sounds.car_horn())):
        write_tune(f"{folder}/{name}", sound)


def music_quiz():
    folder = f"{LESSON}/music-quiz"
    for name, sound in (("ambulance.ogg", road_sounds.ambulance()), ("bicycle-bell.ogg", road_sounds.bicycle_bell()),
                        ("whistle.ogg", road_sounds.whistle(3)), ("horn.ogg", road_sounds.car_horn())):
        write_tune(f"{folder}/{name}", sound)


def find_picture():
    """The picture that the pieces hide: a mother and her child on the crossing, with the traffic waiting."""
    pair = (at(140, 0, person(MOTHER, left=(-136, -186), step=0.5, eyes="happy"))
            + at(-150, 0, person(GIRL, right=(110, -190), step=-0.5, satchel=GRAPE, mouth="open")))
    page = (street(960) + at(1360, 664, on_post(crossing_light(True), 230)) + at(960, 900, pair, 0.78)
            + at(400, 960, car(TEAL), 0.95) + at(1560, 815, car(SUN), 0.75, flip=True))
    # The page, 1920 x 1080, fills the picture's height and loses a little at its sides.
    write_picture(f"{LESSON}/find-picture/picture.png", at(-71, 0, page, 800 / 1080), (1280, 800))


if __name__ == "__main__":
    run(slides, crossing_story, helmet_steps, picture_quiz, music_quiz, find_picture)
