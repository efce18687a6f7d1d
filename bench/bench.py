"""Measures the release build against its peers, side by side, and prints one line per figure.

Each line is "name ours peer ratio target": a figure passes when ours / peer is at most the target. Times are in
milliseconds, memory in megabytes and processor time in percent of one core. A figure that cannot be measured here
is printed as "name missing: reason" and counts as a miss. It exits with 1 when any figure misses. Names given as
arguments ("scripts/bench start video") measure only those groups.

The peers, all run in the same way on the same machine in this run:
  sync             the sqlite3 shell importing the same two answers into the same database
  extract          unzip on the same 200 MB package
  download         curl fetching it from the same loopback server
  download-memory  our own peak memory when the first quarter of the package is in
  start            an empty Qt Quick window (bench/EmptyWindow.cpp), to the first frame in the same render loop
  first-slide      a part of 5 pictures, against one of 200; slide-memory the same for peak memory
  idle-frames      the frames a 60 Hz screen would draw meanwhile (the target is none)
  idle-cpu         one whole core
  video            mpv with the same software output, over the same stretch of the same clip
  video-dropped    the frames of that stretch
  frame            one frame at 60 Hz
  soak             the app's resident memory after 3 lessons, against that after 30
"""

import json
import os
import re
import select
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BIN = ROOT / "build/release/bin"
BENCH = BIN / "zor-bench"
WARDS, SCHOOLS = 11000, 45000
PACKAGE_MB = 200

misses = 0
work = Path(tempfile.mkdtemp(prefix="zor-bench-"))


def report(name, ours, peer, target):
    global misses
    ratio = ours / peer if peer else float("inf")
    if not ratio <= target:
        misses += 1
    print(f"{name} {ours:.3f} {peer:.3f} {ratio:.3f} {target:g}", flush=True)


def missing(name, reason):
    global misses
    misses += 1
    print(f"{name} missing: {reason}", flush=True)


def run(command, timeout=300, **options):
    """Runs a program to its end and gives its wall time in ms and its output."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **options)
    try:
        out, err = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        raise RuntimeError(f"{Path(command[0]).name} {command[1]} did not finish in {timeout} s")
    elapsed = (time.perf_counter() - start) * 1000
    if process.returncode != 0:
        raise RuntimeError(f"{command[0]} failed ({process.returncode}): {err.decode(errors='replace')[-500:]}")
    return elapsed, out.decode(), err.decode()


def values(output):
    """The "key value" lines that zor-bench prints."""
    return {key: float(value) for key, value in (line.split() for line in output.splitlines() if line.strip())}


def median_of(times, measure):
    return statistics.median(measure() for _ in range(times))


def start_demo_server():
    """The demo server on loopback, with the lists of a whole country and a package of PACKAGE_MB."""
    root = work / "server"
    subprocess.run([BENCH, "national-data", ROOT / "demo/data", root], check=True)
    shutil.copy(make_package(), root / "packs/bench.zip")
    config = work / "zor.conf"
    server = subprocess.Popen([BIN / "zor-demo-server", "--root", root, "--port", "0", "--write-config", config],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    line = server.stdout.readline()
    found = re.search(r"(https?://[\d.]+:\d+)", line)
    if not found:
        raise RuntimeError("the demo server did not start: " + line)
    return server, found.group(1), config


def make_package():
    """A lesson package of about PACKAGE_MB: clips and pictures that do not compress, and some text that does."""
    path = work / "package.zip"
    if path.exists():
        return path
    source = work / "package"
    random = open("/dev/urandom", "rb")
    clips = (PACKAGE_MB * 6 // 10) // 4
    for index in range(clips):
        (source / f"part{index % 8}").mkdir(parents=True, exist_ok=True)
        (source / f"part{index % 8}/clip{index}.mp4").write_bytes(random.read(4 << 20))
    for index in range(PACKAGE_MB * 4 // 10 * 4 - 40):
        (source / f"part{index % 8}/picture{index}.jpg").write_bytes(random.read(256 << 10))
    for index in range(8):
        words = " ".join(f"câu hỏi {n} về an toàn giao thông" for n in range(40000))
        (source / f"part{index}/questions.json").write_text(json.dumps({"data": words}, ensure_ascii=False))
    (source / "config.json").write_text('{"parts":[]}')
    subprocess.run(["zip", "-q", "-r", "-n", ".mp4:.jpg", path, "."], cwd=source, check=True)
    shutil.rmtree(source)
    return path


def bench_sync(base):
    answers = {}
    for name, size in (("districts", WARDS), ("schools", SCHOOLS)):
        answers[name] = work / f"{name}.json"
        subprocess.run(["curl", "-sf", "-o", answers[name], f"{base}/api/{name}"], check=True)
        count = len(json.loads(answers[name].read_bytes())["data"])
        if count != size:
            return missing("sync", f"the demo server sent {count} {name}, not {size}")
    ours_db, peer_db = work / "ours.db", work / "peer.db"
    ours = [BENCH, "sync", ours_db, answers["districts"], answers["schools"]]
    found = values(run(ours)[1])
    if found["rows"] != WARDS + SCHOOLS:
        return missing("sync", f"{found['rows']:.0f} rows were written")
    shutil.copy(ours_db, peer_db)
    script = work / "import.sql"
    script.write_text(f"""
BEGIN;
DELETE FROM District;
INSERT INTO District (id, name, s_name, province_id)
    SELECT json_extract(value, '$.id'), json_extract(value, '$.name'), json_extract(value, '$.name'),
        json_extract(value, '$.province_id')
    FROM json_each(readfile('{answers["districts"]}'), '$.data');
DELETE FROM School;
INSERT INTO School (id, name, school_level_id, district_id)
    SELECT json_extract(value, '$.id'), json_extract(value, '$.name'), json_extract(value, '$.school_level_id'),
        json_extract(value, '$.district_id')
    FROM json_each(readfile('{answers["schools"]}'), '$.data');
COMMIT;
""")
    peer = ["sqlite3", peer_db, f".read {script}"]
    run(peer)
    rows = run(["sqlite3", peer_db, "SELECT (SELECT count(*) FROM District) + (SELECT count(*) FROM School)"])[1]
    if int(rows) != WARDS + SCHOOLS:
        return missing("sync", f"sqlite3 wrote {rows.strip()} rows")
    ours_ms = median_of(5, lambda: values(run(ours)[1])["ms"])
    peer_ms = median_of(5, lambda: run(peer)[0])
    report("sync", ours_ms, peer_ms, 2)


def bench_extract():
    package = make_package()

    def extract(command):
        folder = work / "unpacked"
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir()
        elapsed, out, _ = run(command(folder))
        return values(out)["ms"] if command is ours else elapsed

    def ours(folder):
        return [BENCH, "extract", package, folder]

    def peer(folder):
        return ["unzip", "-q", "-o", package, "-d", folder]

    extract(ours), extract(peer)
    ours_ms = median_of(3, lambda: extract(ours))
    peer_ms = median_of(3, lambda: extract(peer))
    shutil.rmtree(work / "unpacked", ignore_errors=True)
    report("extract", ours_ms, peer_ms, 0.5)


def bench_download(base):
    size = make_package().stat().st_size
    url = f"{base}/packs/bench.zip"
    target = work / "downloaded.zip"
    memory = []

    def ours():
        found = values(run([BENCH, "download", url, target], env=offscreen())[1])
        if target.stat().st_size != size:
            raise RuntimeError("the download is incomplete")
        memory.append(found)
        return found["ms"]

    def peer():
        elapsed = run(["curl", "-sf", "-o", target, url])[0]
        if target.stat().st_size != size:
            raise RuntimeError("curl's download is incomplete")
        return elapsed

    ours(), peer()
    ours_ms = median_of(3, ours)
    peer_ms = median_of(3, peer)
    report("download", ours_ms, peer_ms, 1.5)
    # Constant memory: the peak at the end is that of the first quarter. A download held in memory would add 150 MB.
    report("download-memory", statistics.median(m["peak_mb"] for m in memory[1:]),
           statistics.median(m["quarter_peak_mb"] for m in memory[1:]), 1.1)


def pictures():
    """Eight different full-HD pictures, made once."""
    folder = work / "pictures"
    if not folder.exists():
        folder.mkdir()
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=1", "-frames:v", "8",
                        "-q:v", "3", folder / "%d.jpg"], check=True)
    return sorted(folder.glob("*.jpg"))


def lesson_package(name, parts, files):
    """A lesson package of these parts, with files given by their place in it and the path or bytes to store."""
    path = work / f"{name}.zip"
    with zipfile.ZipFile(path, "w") as package:
        package.writestr("config.json", json.dumps({"parts": parts}))
        for place, content in files.items():
            if isinstance(content, Path):
                package.write(content, place)
            else:
                package.writestr(place, content)
    return path


def slides_package(count):
    shown = pictures()
    files = {f"slides/{index + 1:03}.jpg": shown[index % len(shown)] for index in range(count)}
    return lesson_package(f"slides-{count}", [{"type": "PhotoSlide", "path": "slides"}], files)


def app_env(display):
    """A fresh data folder for each run of the app, and its window on the virtual screen."""
    data = Path(tempfile.mkdtemp(dir=work, prefix="data-"))
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(data), XDG_CONFIG_HOME=str(data),
               XDG_RUNTIME_DIR=str(data))
    env.pop("QT_QPA_PLATFORM", None)
    return env


def play(display, *arguments, timeout=300):
    return values(run([BENCH, *arguments], env=app_env(display), timeout=timeout)[1])


def bench_slides(config, display):
    few, many = slides_package(5), slides_package(200)
    play(display, "first-slide", config, few)
    ours, peer = [], []
    for _ in range(3):
        ours.append(play(display, "first-slide", config, many))
        peer.append(play(display, "first-slide", config, few))
    report("first-slide", statistics.median(r["ms"] for r in ours), statistics.median(r["ms"] for r in peer), 1.5)
    report("slide-memory", statistics.median(r["peak_mb"] for r in ours),
           statistics.median(r["peak_mb"] for r in peer), 1.2)


def bench_idle(config, display):
    music = ROOT / "build/release/share/zor/media/music/tune-1.ogg"
    package = lesson_package("still", [{"type": "PhotoSlide", "path": "still"}],
                             {"still/1.jpg": pictures()[0], "still/music.ogg": music})
    found = play(display, "idle", config, package)
    if not found["music"]:
        return missing("idle", "the part's music did not start")
    # A still slide draws nothing: the peer is what a 60 Hz screen would draw meanwhile, and the target is none.
    report("idle-frames", found["frames"], 60 * found["seconds"], 0)
    # The peer is one whole core.
    report("idle-cpu", found["cpu_percent"], 100, 0.02)


VIDEO_SECONDS = 8


def clip():
    """Twelve seconds of 1080p30 H.264, as a lesson's videos are."""
    path = work / "clip.mp4"
    if not path.exists():
        subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-t", "12",
                        "-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", path], check=True)
    return path


def process_cpu_ms(pid):
    fields = Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / os.sysconf("SC_CLK_TCK")


def mpv_property(sock, name):
    sock.sendall(json.dumps({"command": ["get_property", name]}).encode() + b"\n")
    buffer = b""
    while True:
        buffer += sock.recv(65536)
        for line in buffer.split(b"\n"):
            if line.strip():
                answer = json.loads(line)
                if "error" in answer and "event" not in answer:
                    return answer.get("data")


def mpv_run(display):
    """mpv's own window with software output, measured over the same stretch as ours: from 2 s in, for 8 s."""
    ipc = work / "mpv.sock"
    ipc.unlink(missing_ok=True)
    env = app_env(display)
    process = subprocess.Popen(["mpv", "--no-config", "--vo=x11", "--profile=sw-fast", "--hwdec=auto-copy-safe",
                                "--ao=null", "--fs", "--keep-open=yes", "--osc=no", "--really-quiet",
                                f"--input-ipc-server={ipc}", clip()], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        sock = socket.socket(socket.AF_UNIX)
        for _ in range(100):
            try:
                sock.connect(str(ipc))
                break
            except OSError:
                time.sleep(0.05)
        while (mpv_property(sock, "time-pos") or 0) < 0.1:
            time.sleep(0.02)
        time.sleep(2)
        cpu, dropped, start = process_cpu_ms(process.pid), mpv_property(sock, "frame-drop-count"), time.perf_counter()
        time.sleep(VIDEO_SECONDS)
        used = process_cpu_ms(process.pid) - cpu
        elapsed = time.perf_counter() - start
        dropped = mpv_property(sock, "frame-drop-count") - dropped
        return {"cpu_percent": used / elapsed / 10, "dropped": dropped, "frames": 30 * elapsed}
    finally:
        process.kill()
        process.wait()


def bench_video(config, display):
    package = lesson_package("video", [{"type": "Video", "path": "story"}], {"story/story.mp4": clip()})
    ours = play(display, "video", config, package, str(VIDEO_SECONDS))
    peer = mpv_run(display)
    report("video", ours["cpu_percent"], peer["cpu_percent"], 1.25)
    # Dropped frames as a share of those shown; the peer is the whole clip's stretch, and the target under 1%.
    report("video-dropped", ours["dropped"], ours["frames"], 0.01)
    print(f"# video: mpv dropped {peer['dropped']} of {peer['frames']:.0f} frames", flush=True)


def demo_lesson():
    """The first sample lesson, packed as the server packs it."""
    path = work / "lesson-1.zip"
    if not path.exists():
        folder = ROOT / "demo/data/lessons/1"
        with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
            for file in sorted(folder.rglob("*")):
                if file.is_file():
                    package.write(file, file.relative_to(folder))
    return path


def bench_frame(config, display):
    found = play(display, "frame", config, demo_lesson(), "6")
    games = {key[5:]: value for key, value in found.items() if key.startswith("game_")}
    if not games:
        return missing("frame", "no game of the sample lesson showed")
    busiest = max(games, key=games.get)
    frames = {key[7:]: int(value) for key, value in found.items() if key.startswith("frames_")}
    print("# frame: 99th percentile of main-thread ms per frame, of drawing alone, and of all else, by part type: "
          + ", ".join(f"{game} {games[game]:.2f} {found['drawing_' + game]:.2f} {found['besides_' + game]:.2f}"
                      f" ({frames[game]} frames)" for game in games), flush=True)
    # The peer is one frame of a 60 Hz screen.
    report("frame", games[busiest], 1000 / 60, 0.25)


def bench_soak(config, display):
    found = play(display, "soak", config, demo_lesson(), "30", "0.3", timeout=400)
    if "rss_30" not in found:
        return missing("soak", "the thirty lessons did not all finish")
    print(f"# soak: resident MB after lessons 1, 3, 10, 20, 30: "
          + ", ".join(f"{found[f'rss_{n}']:.0f}" for n in (1, 3, 10, 20, 30)), flush=True)
    report("soak", found["rss_30"], found["rss_3"], 1.05)


def offscreen():
    return dict(os.environ, QT_QPA_PLATFORM="offscreen")


def first_frame_ms(command, env):
    """Launch to the render loop's report of its first frame."""
    env = dict(env, QT_LOGGING_RULES="qt.scenegraph.time.renderloop.debug=true")
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env)
    try:
        deadline = start + 20
        buffer = b""
        while time.perf_counter() < deadline:
            ready, _, _ = select.select([process.stderr], [], [], 0.5)
            if not ready:
                continue
            chunk = os.read(process.stderr.fileno(), 65536)
            if not chunk:
                break
            buffer += chunk
            if re.search(rb"[Ff]rame rendered", buffer):
                return (time.perf_counter() - start) * 1000
        raise RuntimeError(f"{command[0]} drew no frame: {buffer.decode(errors='replace')[-500:]}")
    finally:
        process.kill()
        process.wait()


def bench_start(config, display):
    env = dict(os.environ, DISPLAY=display, XDG_DATA_HOME=str(work / "data"), XDG_CONFIG_HOME=str(work / "config"))
    env.pop("QT_QPA_PLATFORM", None)
    ours = [BIN / "zor", "--config", config]
    peer = [BIN / "zor-bench-window"]
    first_frame_ms(ours, env), first_frame_ms(peer, env)
    ours_ms = median_of(7, lambda: first_frame_ms(ours, env))
    peer_ms = median_of(7, lambda: first_frame_ms(peer, env))
    report("start", ours_ms, peer_ms, 2)


def start_display():
    for number in range(90, 120):
        if not Path(f"/tmp/.X{number}-lock").exists():
            break
    display = f":{number}"
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1920x1080x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if Path(f"/tmp/.X11-unix/X{number}").exists():
            return xvfb, display
        time.sleep(0.05)
    raise RuntimeError("Xvfb did not start")


def guarded(name, measure, *arguments):
    if len(sys.argv) > 1 and name not in sys.argv[1:]:
        return
    try:
        measure(*arguments)
    except Exception as error:  # A broken figure is a miss, and the others still run.
        missing(name, str(error).strip().replace("\n", " ")[:300])


def main():
    print("# name ours peer ratio target (ms, MB, % of a core; a figure passes when ratio <= target)", flush=True)
    started = []
    try:
        server, base, config = start_demo_server()
        started.append(server)
        xvfb, display = start_display()
        started.append(xvfb)
        guarded("sync", bench_sync, base)
        guarded("extract", bench_extract)
        guarded("download", bench_download, base)
        guarded("start", bench_start, config, display)
        guarded("first-slide", bench_slides, config, display)
        guarded("idle", bench_idle, config, display)
        guarded("video", bench_video, config, display)
        guarded("frame", bench_frame, config, display)
        guarded("soak", bench_soak, config, display)
    finally:
        for process in started:
            process.send_signal(signal.SIGTERM)
            process.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 1 if misses else 0


if __name__ == "__main__":
    sys.exit(main())
