#!/usr/bin/python3
"""Draws lesson 2, Rửa tay sạch, khỏe mỗi ngày."""
from washing import *
import tunes

LESSON = "lessons/2"
DEEP_TEAL = "#0F7F7A"
TO_AND_FRO = arrow("M0 0V-60", (0, -70, 0), CORAL) + arrow("M0 0V60", (0, 70, 180), CORAL) + line("M0 -20V20", CORAL, 14)
ROUND = arrow("M-58 -16A60 60 0 1 1 -16 58", (-26, 54, -66), CORAL)

# What to do, how, and a picture of it.
STEPS = (
    ("Lòng bàn tay", "Làm ướt tay, lấy xà phòng.\nXoa hai lòng bàn tay\nvào nhau.",
     at(-44, 30, hand(2), 1.15, 12) + each(foam(), (-110, -10, 0.7), (-84, -110, 0.6))
     + at(56, 70, hand(2, True, 24), 1.15, -14) + at(236, -30, TO_AND_FRO, turn=-14)),
    ("Mu bàn tay", "Chà lòng bàn tay này\nlên mu bàn tay kia.\nRồi đổi tay.",
     at(-30, -20, hand(9, True), 1.12, 8, True) + each(foam(), (-60, -50, 0.9))
     + at(110, 110, hand(3, True), 1.12, -52) + at(200, -110, TO_AND_FRO, turn=-52)),
    ("Kẽ ngón tay", "Đan các ngón tay vào nhau,\nmiết kĩ từng kẽ ngón.",
     at(-96, 60, hand(11), 1.15, 36) + at(96, 60, hand(11, True), 1.15, -36, True)
     + each(foam(), (0, -130, 0.6)) + at(0, -250, TO_AND_FRO, turn=90)),
    ("Lưng ngón tay", "Gập các ngón tay lại,\nchà vào lòng bàn tay kia.\nRồi đổi tay.",
     at(-70, 10, hand(4), 1.25, 6) + at(-84, 10, foam()) + at(70, 36, fist(), 1.1, -76) + at(150, -160, TO_AND_FRO, turn=90)),
    ("Ngón cái", "Nắm lấy ngón cái\nvà xoay tròn.\nRồi đổi tay.",
     at(-130, 20, hand(4, thumb=72, thumb_length=176), 1.2, 4, True) + at(46, 96, fist(), 0.98, -14)
     + at(-36, -10, foam(), 0.5)
     + at(140, -130, ROUND)),
    ("Đầu ngón tay", "Chụm năm đầu ngón tay,\nxoay vào lòng bàn tay kia.\nĐổi tay, xả nước, lau khô.",
     at(-90, 30, hand(4), 1.25, 4) + at(-90, 30, foam(), 1.1) + at(116, 30, pinched(), 1.05, -90) + at(120, -160, ROUND)),
)


def porthole(picture):
    """A round window on a picture, 700 across."""
    return circle(0, 0, 364, WHITE) + circle(0, 0, 350, "#C4E9FF") + clipped(circle(0, 0, 350, WHITE), picture)


def step_page(number, title, how, picture):
    return (washroom() + at(530, 560, porthole(picture)) + panel(1350, 580, 820, 560, lip="#B5DEE2")
            + badge(1350, 300, number, CORAL, 76) + text(1350, 460, title, 88, DEEP_TEAL, TITLE_FONT) + text(1350, 680, how, 54))


def title_page():
    cheering = dict(left=(-128, -286), right=(128, -286), mouth="open")
    lather = each(foam(), (-132, -300, 0.7), (132, -300, 0.7))
    return cover(washroom() + at(560, 990, person(PLAYING_BOY, **cheering) + lather, 1.2) + at(960, 990, soap(), 1.5)
                 + at(1360, 990, person(PLAYING_GIRL, eyes="happy", **cheering) + lather, 1.2)
                 + each(bubble(), (850, 530, 1.4), (1090, 560, 1), (1010, 490, 0.7)),
                 "Khỏe mỗi ngày", "Rửa tay sạch", DEEP_TEAL)


def germs_page():
    lens = (line("M150 150L270 270", BARK, 50) + circle(0, 0, 206, "#FFE3C8", stroke=PRIMARY, stroke_width=26)
            + at(-80, -66, germ(), 1.1, -12) + at(88, -36, germ(LEAF), 1, 14) + at(-14, 96, germ(CORAL), 1.05))
    return (washroom() + heading("Trên tay em có gì?", DEEP_TEAL) + at(400, 720, hand(11), 1.55, -6) + at(680, 580, lens)
            + panel(1380, 600, 760, 480, lip="#B5DEE2") + text(1380, 460, "Vi khuẩn!", 88, RED, TITLE_FONT)
            + text(1380, 670, "Chúng bé xíu,\nmắt em không thấy được,\nnhưng có thể làm em ốm.", 54))


def moments():
    ground = rect(-300, 150, 600, 100, "#FBE7C2")
    sneeze = (person(PLAYING_BOY, right=(30, -250), eyes="closed", mouth="worried")
              + at(0, -262, soft("M-44 -20Q0 -34 44 -20L52 40Q0 28 -50 44Z", WHITE, 4) + circle(34, 16, 19, SKIN))
              + line("M116 -330l34 -16M122 -292h40M116 -256l34 16", BLUE, 8))
    return ((ground + at(-10, 170, rice_bowl(), 1.1), "Trước\nkhi ăn"), (ground + at(-6, 190, toilet(), 1.15), "Sau khi\nđi vệ sinh"),
            (ground + at(-30, 200, person(PLAYING_GIRL, step=-1, mouth="open"), 0.9) + at(110, 160, ball()), "Sau khi\nchơi đùa"),
            (ground + at(-16, 200, sneeze, 0.9), "Sau khi ho,\nhắt hơi"))


def pair_page():
    return backdrop("paper") + heading("Em làm, bạn quan sát. Rồi đổi vai!", DEEP_TEAL) + "".join(
        at(440 + 520 * (i % 3), 430 + 360 * (i // 3), at(0, 0, porthole(picture), 0.38) + badge(-136, -84, i + 1, CORAL, 40)
           + text(0, 172, title, 48)) for i, (title, _, picture) in enumerate(STEPS))


def slides():
    write_slides(f"{LESSON}/why-wash", title_page(), germs_page(), cards("Khi nào em rửa tay?", *moments(), fill=DEEP_TEAL))
    write_slides(f"{LESSON}/six-steps", *(step_page(i + 1, *step) for i, step in enumerate(STEPS)))
    _, _, play, sneeze = (picture for picture, _ in moments())
    meal = at(-50, 250, person(BOY, mouth="open")) + rect(-300, 150, 600, 100, "#EDC47F") + at(90, 200, rice_bowl(), 0.66)
    write_slides(f"{LESSON}/pair-work", pair_page(), cards(
        "Bạn nào cần rửa tay? Vì sao?", (play, "Mai vừa\nchơi bóng."), (meal, "An sắp\năn cơm."), (sneeze, "Nam vừa\nhắt hơi."),
        fill=DEEP_TEAL))
    write_slides(f"{LESSON}/remember", rhyme(
        "Em ghi nhớ", "Xòe đôi tay nhỏ\nLấy chút xà phòng\nXoa mu, xoa lòng\nKì từng kẽ ngón\nNước trong xả sạch\nVi khuẩn trôi đi!",
        at(0, 0, mascot(100, 100, "happy", "open") + each(foam(), (-166, -236, 0.75), (166, -236, 0.75)), 1.05), DEEP_TEAL))
    write_tune(f"{LESSON}/six-steps/music.ogg", tunes.song(tunes.BUBBLES))


def bubbles():
    wet, lather, rinse, clean = 3.6, 7.4, 12.6, 15.4
    germs = ((-1, -10, -10, GRAPE), (1, 6, 4, LEAF), (-1, 26, -130, CORAL), (1, 10, -140, GRAPE))

    def frame(t):
        close = ease(t, wet - 0.6, wet) - ease(t, clean - 0.4, clean + 0.3)
        rub = wave(t, 1.4) * 30 * (ease(t, lather, lather + 0.6) - ease(t, rinse - 0.6, rinse))
        froth = ease(t, lather + 0.3, lather + 3) - ease(t, rinse + 0.3, rinse + 2)
        places = {side: (960 + side * (250 - 150 * close), 790 + side * rub) for side in (-1, 1)}
        picture = ""
        for side, (x, y) in places.items():
            lathered = each(foam(), *((dx, dy, max(0.001, size * froth)) for dx, dy, size in
                                      ((0, 10, 1.1), (-30, -110, 0.8), (40, -70, 0.7), (10, -160, 0.6))))
            picture += at(x, y, hand(10 - 6 * close, back=True) + lathered, 1.3, -side * (4 + 12 * close), side < 0)
        for i, (side, dx, dy, colour) in enumerate(germs):
            caught = lather + 1.6 + 0.8 * i
            away = progress(t, caught, caught + 3.4)
            x, y = places[side]
            if away < 1:
                wrapped = at(0, 0, bubble(84), pop(t, caught))
                picture += at(x + dx + side * 1150 * away**1.5, y + dy * 1.3 - 380 * away + 6 * wave(t + i / 3, 1.2),
                              germ(colour, t > lather + 0.6) + wrapped, 0.85, 10 * wave(t + i / 4, 0.7) + 120 * away * side)
        if wet < t < lather - 0.3 or rinse < t < clean - 0.3:
            picture += at(960, 440, stream(470, t))
        if t > clean:
            picture += each(sparkle(), *((x, y, pop(t, clean + i * 0.12) * (3 + 0.5 * wave(t + i / 5, 1))) for i, (x, y) in
                                         enumerate(((520, 560), (800, 470), (1390, 570), (960, 700), (500, 800), (1420, 790)))))
        press = ease(t, lather - 0.2, lather) - ease(t, lather + 0.1, lather + 0.5)
        return (picture + at(1600, 900 - 40 * press, soap(), 1.2, -16 * press)
                + captions(t, (0, "Ôi, vi khuẩn bám đầy tay!"), (wet, "Chỉ rửa bằng nước thì chưa sạch."),
                           (lather, "Thêm xà phòng, xoa thật kĩ nào!"), (rinse, "Xả lại bằng nước sạch."),
                           (clean, "Tay sạch rồi. Tạm biệt vi khuẩn!")))

    pops = ((lather + 1.6 + 0.8 * i, tunes.PLOP) for i in range(len(germs)))
    write_video(f"{LESSON}/bubbles/bubbles.mp4", washroom() + at(960, 440, tap()), frame,
                tunes.soundtrack(tunes.BUBBLES, 19, (clean, tunes.CHIME), *pops))


if __name__ == "__main__":
    run(slides, bubbles)
