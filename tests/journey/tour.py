#!/usr/bin/env python3
"""The teacher's tour: the release build in a real X window, driven from outside by real key and pointer events.

First it starts the app with no settings, which must say so in a window and end by its button. Then it signs in,
downloads sample lesson 1, plays every part of it (every kind of part and all twelve games), rates it and
goes home, at 1920 x 1080 against the demo server; then it does it all again at 1024 x 768 with the server gone. It
saves a picture of each screen it passes, and fails on a crash, a stall, a warning in the app's log or a request that
the server did not answer with success.

    tests/journey/tour.py --bin build/release/bin --out build/tour
"""

import argparse
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parents[2]

TEACHER_EMAIL = "giaovien@zor.example"
TEACHER_PASSWORD = "giaovien123"
LESSON_PARTS = 15
COMMENT = "Các em rất thích trò chơi"

# Waits, in seconds of real time. A step that takes longer has stalled.
SCENE_PATIENCE = 60
PART_PATIENCE = 90
STEP_PAUSE = 0.6
SETTLE = 1.5
ENTRANCE = 3
FRAMING_SETTLE = 4
# The lesson's screens around its parts.
FRAMING = ("INTRO", "BEGIN", "OUTTRO")

# The log says which scene and which lesson screen are up; everything else it says at a warning or worse is a fault.
LOG_PATTERN = "%{type} %{category}: %{message}"
SCENE_LINE = re.compile(r"^info zor\.scene: (\w+)")
LESSON_LINE = re.compile(r"^info zor\.lesson: (\w+) (-?\d+)")
FAULT_LINE = re.compile(r"^(warning|critical|fatal) ")
# Without the server, the app says once that it cannot reach the catalogue of media, and goes on with its own.
OFFLINE_WARNINGS = ("The remote catalogue is unreachable",)


class TourFailed(Exception):
    pass


class Screen:
    """Xvfb at one size, and the pointer and keys on it. Most places are given in the app's design units, from the
    centre of the window, x to the right and y down: its 1500 x 1000 design area is centred and fits the window."""

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.scale = min(width / 1500, height / 1000)
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp"],
            pass_fds=[write], stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise TourFailed("Xvfb did not start")
        self.display = f":{number}"

    def stop(self):
        self.process.terminate()
        self.process.wait()

    def run(self, *command):
        subprocess.run(command, check=True, env=dict(os.environ, DISPLAY=self.display), stdout=subprocess.DEVNULL)

    def place(self, x, y):
        return round(self.width / 2 + x * self.scale), round(self.height / 2 + y * self.scale)

    def click(self, x, y):
        """At a place in design units."""
        self.click_pixel(*self.place(x, y))

    def click_pixel(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def hover(self, x, y):
        px, py = self.place(x, y)
        self.run("xdotool", "mousemove", str(px), str(py))

    def key(self, name):
        self.run("xdotool", "key", name)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "40", text)

    def shoot(self, path):
        self.run("import", "-window", "root", "-quality", "85", str(path))


class Log:
    """The lines of a process's output as they come, read on a thread, with a cursor for what has been seen."""

    def __init__(self, stream, copy_to):
        self.lines = []
        self.lock = threading.Lock()
        self.copy = open(copy_to, "a", encoding="utf-8")
        self.thread = threading.Thread(target=self._read, args=(stream,), daemon=True)
        self.thread.start()

    def _read(self, stream):
        for raw in stream:
            line = raw.decode("utf-8", "replace").rstrip("\n")
            with self.lock:
                self.lines.append(line)
            self.copy.write(line + "\n")
            self.copy.flush()

    def snapshot(self):
        with self.lock:
            return list(self.lines)


class DemoServer:
    def __init__(self, bin_dir, out):
        config = out / "zor.conf"
        config.unlink(missing_ok=True)
        self.process = subprocess.Popen(
            [str(bin_dir / "zor-demo-server"), "--root", str(SOURCE / "demo/data"), "--port", "0",
             "--write-config", str(config), "--log-requests"],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.log = Log(self.process.stdout, out / "server.log")
        deadline = time.monotonic() + 20
        while not (config.exists() and config.stat().st_size > 0):
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise TourFailed("the demo server did not start")
            time.sleep(0.05)
        self.config = config

    def requests(self):
        """(method, path, status) of each request answered."""
        found = []
        for line in self.log.snapshot():
            parts = line.split(" ")
            if len(parts) == 3 and parts[2].isdigit():
                found.append((parts[0], parts[1], int(parts[2])))
        return found

    def stop(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(10)


class App:
    """The app on its own session bus, with a keyring that remembers the teacher's password, as on a desktop."""

    def __init__(self, bin_dir, screen, config, data_home, out, name, allowed=()):
        environment = dict(os.environ, DISPLAY=screen.display, XDG_DATA_HOME=str(data_home),
                           XDG_RUNTIME_DIR=str(out / "runtime"), HOME=str(out / "home"), QT_MESSAGE_PATTERN=LOG_PATTERN,
                           SDL_AUDIODRIVER="dummy")
        for variable in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            environment.pop(variable, None)
        command = ["dbus-run-session", "--", "sh", "-c",
                   'printf tour | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1 && exec "$@"',
                   "zor", str(bin_dir / "zor"), "--config", str(config)]
        self.process = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.log = Log(self.process.stdout, out / f"{name}.log")
        self.allowed = allowed
        self.seen = 0
        self.scene = None
        self.part = None

    def check_alive(self):
        if self.process.poll() is not None:
            raise TourFailed(f"the app ended by itself, with status {self.process.returncode}")

    def read(self):
        """Takes in the lines that came since the last look; True when the scene or the lesson screen changed."""
        lines = self.log.snapshot()
        changed = False
        for line in lines[self.seen:]:
            if FAULT_LINE.match(line) and not any(text in line for text in self.allowed):
                raise TourFailed(f"the app logged: {line}")
            if scene := SCENE_LINE.match(line):
                self.scene, self.part, changed = scene[1], None, True
            elif part := LESSON_LINE.match(line):
                self.part, changed = (part[1], int(part[2])), True
        self.seen = len(lines)
        return changed

    def wait_for(self, what, condition, patience):
        deadline = time.monotonic() + patience
        while True:
            self.check_alive()
            self.read()
            if condition():
                return
            if time.monotonic() > deadline:
                raise TourFailed(f"stalled waiting for {what}; last scene {self.scene}, last screen {self.part}")
            time.sleep(0.1)

    def wait_scene(self, name, patience=SCENE_PATIENCE):
        self.wait_for(f"the {name}", lambda: self.scene == name, patience)

    def quit(self):
        """Ends the app, and its bus and keyring with it."""
        if self.process.poll() is None:
            os.killpg(self.process.pid, signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                os.killpg(self.process.pid, signal.SIGKILL)
                raise TourFailed("the app did not end when asked")
        self.log.thread.join(5)
        self.read()


class Tour:
    """One pass of the journey on one screen, saving the pictures as it goes."""

    # In design units (see Screen), but for the home screen's first card, which sits in a grid laid out from the
    # window's edges.
    FIRST_CARD = {(1920, 1080): (210, 450), (1024, 768): (130, 290)}
    LESSON_BUTTON = (0, 288)
    REMEMBER_ME = (-241, 125)
    OFFLINE_YES = (151, 152)
    FOURTH_STAR = (497, 22)
    COMMENT_BOX = (431, 178)
    SEND_BUTTON = (431, 343)

    def __init__(self, out, screen, app, label):
        self.out, self.screen, self.app, self.label = out, screen, app, label
        self.pictures = []

    def shoot(self, name):
        path = self.out / f"{self.label}-{len(self.pictures) + 1:02d}-{name}.jpg"
        self.screen.shoot(path)
        self.pictures.append(path)
        print(f"  {path.name}", flush=True)

    def pause(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.app.check_alive()
            self.app.read()
            time.sleep(0.1)

    def sign_in(self):
        self.app.wait_scene("SignInScene")
        self.pause(SETTLE)
        self.shoot("notice")
        self.screen.key("Return")  # closes the welcome notice; the e-mail field has the focus
        self.pause(1)
        self.screen.type(TEACHER_EMAIL)
        self.screen.key("Tab")
        self.screen.type(TEACHER_PASSWORD)
        self.screen.click(*self.REMEMBER_ME)
        self.pause(0.5)
        self.shoot("sign-in")
        self.screen.key("Return")

    def go_offline(self):
        # The probe fails at once, and the question follows; it says nothing in the log.
        self.pause(3)
        self.shoot("offline-question")
        self.screen.click(*self.OFFLINE_YES)

    def open_lesson(self):
        """The first card of the home screen, then its button: download, then start."""
        self.app.wait_scene("HomeScene")
        self.pause(SETTLE)
        self.shoot("home")
        self.screen.click_pixel(*self.FIRST_CARD[(self.screen.width, self.screen.height)])
        self.pause(SETTLE)
        self.shoot("lesson-card")
        deadline = time.monotonic() + PART_PATIENCE
        while self.app.scene != "LessonScene":
            # Pressed while it downloads, the button does nothing.
            self.screen.click(*self.LESSON_BUTTON)
            self.pause(1)
            if time.monotonic() > deadline:
                raise TourFailed("the lesson never started")

    def play_lesson(self):
        """From the intro to the credits by the remote's forward key: every screen of the lesson, each once. Each
        part is pictured as it starts and once its entrance is over; the first part's title card too."""
        self.app.wait_for("the intro", lambda: self.app.part is not None, PART_PATIENCE)
        visited = []
        deadline = time.monotonic() + PART_PATIENCE
        while self.app.part is None or self.app.part[0] != "CREDIT":
            if self.app.part not in visited:
                visited.append(self.app.part)
                deadline = time.monotonic() + PART_PATIENCE
                kind, index = self.app.part
                name = f"{kind.lower().replace('_', '-')}-{index}"
                self.pause(FRAMING_SETTLE if kind in FRAMING else SETTLE)
                self.shoot(name)
                if kind not in FRAMING:
                    self.pause(ENTRANCE)
                    self.shoot(f"{name}-later")
            if time.monotonic() > deadline:
                raise TourFailed(f"stuck on lesson screen {self.app.part}")
            leaving_begin = self.app.part[0] == "BEGIN"
            self.screen.hover(0, -200)
            self.screen.key("Next")
            self.pause(STEP_PAUSE)
            if leaving_begin and self.app.part[0] == "BEGIN" and not any(p.stem.endswith("title") for p in self.pictures):
                self.shoot("part-title")
        parts = {index for kind, index in visited if kind not in FRAMING}
        if len(parts) != LESSON_PARTS:
            raise TourFailed(f"saw {len(parts)} parts of {LESSON_PARTS}: {visited}")

    def rate_and_go_home(self):
        self.pause(4)
        self.shoot("credit")
        self.screen.click(*self.FOURTH_STAR)
        self.screen.click(*self.COMMENT_BOX)
        self.screen.type(COMMENT)
        self.pause(0.5)
        self.screen.click(*self.SEND_BUTTON)
        self.pause(0.5)
        self.shoot("rated")
        self.pause(3)
        self.screen.key("Right")
        self.app.wait_scene("HomeScene")
        self.pause(SETTLE)
        self.shoot("home-after")


def take_tour(bin_dir, out, data_home, size, label, server):
    screen = Screen(*size)
    config = server.config if server else out / "zor.conf"
    app = App(bin_dir, screen, config, data_home, out, label, allowed=() if server else OFFLINE_WARNINGS)
    tour = Tour(out, screen, app, label)
    try:
        app.wait_scene("SplashScene")
        tour.pause(1)
        tour.shoot("splash")
        if server:
            tour.sign_in()
        else:
            tour.go_offline()
        tour.open_lesson()
        tour.play_lesson()
        tour.rate_and_go_home()
        app.quit()
        return tour.pictures
    finally:
        if app.process.poll() is None:
            os.killpg(app.process.pid, signal.SIGKILL)
        screen.stop()


def unconfigured_start(bin_dir, out):
    """Started from the menu on a machine with no settings, the app says so in a window, and its button ends it."""
    screen = Screen(1024, 768)
    empty = out / "no-settings"
    empty.mkdir()
    environment = dict(os.environ, DISPLAY=screen.display, XDG_CONFIG_HOME=str(empty), XDG_CONFIG_DIRS=str(empty),
                       XDG_RUNTIME_DIR=str(out / "runtime"))
    environment.pop("QT_QPA_PLATFORM", None)
    process = subprocess.Popen([str(bin_dir / "zor")], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        time.sleep(2)
        if process.poll() is not None:
            raise TourFailed(f"without settings the app ended at once, with status {process.returncode}")
        path = out / "unconfigured.jpg"
        screen.shoot(path)
        print(f"  {path.name}", flush=True)
        screen.click_pixel(360, 296)  # its one button
        try:
            status = process.wait(10)
        except subprocess.TimeoutExpired:
            raise TourFailed("without settings the app's window did not close")
        if status != 1:
            raise TourFailed(f"without settings the app ended with status {status}, not 1")
        return [path]
    finally:
        if process.poll() is None:
            process.kill()
        screen.stop()


def check_requests(server):
    requests = server.requests()
    wrong = [request for request in requests if not 200 <= request[2] < 300]
    if wrong:
        raise TourFailed(f"answered without success: {wrong}")
    asked = {path for method, path, status in requests}
    for needed in ("/api/login", "/api/download-zip", "/api/rating"):
        if needed not in asked:
            raise TourFailed(f"the app never asked for {needed}; it asked for {sorted(asked)}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", type=Path, default=SOURCE / "build/release/bin")
    parser.add_argument("--out", type=Path, default=SOURCE / "build/tour")
    arguments = parser.parse_args()
    out = arguments.out.resolve()
    shutil.rmtree(out, ignore_errors=True)
    out.mkdir(parents=True)
    data_home = out / "data"
    started = time.monotonic()
    (out / "runtime").mkdir(mode=0o700)  # the apps' own, as a desktop session gives each user
    try:
        print("Without settings:", flush=True)
        pictures = unconfigured_start(arguments.bin, out)
        print("Online, at 1920 x 1080:", flush=True)
        server = DemoServer(arguments.bin, out)
        try:
            pictures += take_tour(arguments.bin, out, data_home, (1920, 1080), "online", server)
        finally:
            server.stop()
        check_requests(server)
        print("Offline, at 1024 x 768:", flush=True)
        pictures += take_tour(arguments.bin, out, data_home, (1024, 768), "offline", None)
    except TourFailed as failure:
        print(f"tour failed: {failure} (logs and pictures in {out})", file=sys.stderr)
        return 1
    print(f"tour passed in {time.monotonic() - started:.0f} s: {len(pictures)} pictures in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
