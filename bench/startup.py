"""Start-up, memory and CPU of the real program beside the least SDL program.

Runs both under Xvfb with a window manager, on a 1024 x 768 screen (the canvas as it is) and on
a 1920 x 1080 one (the canvas scaled), and prints, each next to its target:
  - the median time from exec to the first frame on the screen, ours and the floor's
    (bench/floor.c, built here), over runs taken in turn so that both meet the same load. It is
    seen from outside, as the child sees it: bench/xframe.c samples rows of the X screen about
    every millisecond from the exec until they show the picture as it stands once settled (the
    pixels that blink left out). Beside it each program's own reading of the moment it sent its
    frame, the first moment anything changed on the screen, and the steps each program traces
    on the way (TULIMORA_TRACE_STARTUP: main, display, window, prepared, first-frame);
  - the peak resident memory of each, a second and a half after that frame, when ours has
    opened its sound as well;
  - for every game of themes 1 and 2, how long its screen takes to open, from the click on the
    door to its first frame on the screen, and the resident memory on the menu before the game,
    in it, and back on the menu after it;
  - the CPU share of ours over 10 s idle on the menu, while game 3's man walks at the fastest
    speed and while game 4's balls fall as fast as the arrows let them.
The games are driven the way a child drives them: mouse clicks at the buttons (xdotool, and
XTest for the timed clicks).
Exits non-zero when a figure misses its target.
Environment: TULIMORA_BENCH_BINARY names another build of the program; TULIMORA_BENCH_GAMES
limits the games opened ("1.3,2.1"; "" for none).
"""
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
BINARY = os.environ.get("TULIMORA_BENCH_BINARY", os.path.join(ROOT, "build", "tulimora"))
OUT = os.path.join(ROOT, "build", "bench")
FLOOR_SOURCE = os.path.join(ROOT, "bench", "floor.c")
FLOOR = os.path.join(OUT, "floor")
XFRAME_SOURCE = os.path.join(ROOT, "bench", "xframe.c")
XFRAME = os.path.join(OUT, "xframe")
RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 15
OPENINGS = 5  # timed openings of each game screen
MEASURE_SECONDS = 10
TICKS = os.sysconf("SC_CLK_TCK")
GAMES = [(t, g) for t in (1, 2) for g in range(1, 5)]
if "TULIMORA_BENCH_GAMES" in os.environ:
    GAMES = [tuple(int(n) for n in tg.split(".")) for tg in os.environ["TULIMORA_BENCH_GAMES"].split(",") if tg]

# The rows of the screen watched: through the menu's title and subtitle, two rows of theme
# buttons, the door and the footer; on a game screen through its play area and control bar.
ROWS = "140,195,290,435,565,660,732"

# Where the child clicks, in pixels of the 1024 x 768 screen.
THEME = {n: (305 if n <= 5 else 673, 292 + 48 * ((n - 1) % 5)) for n in range(1, 11)}
GAME_BUTTON = {n: (884, 319 + 32 * (n - 1)) for n in range(1, 5)}
ENTER_DOOR = (892, 564)
START = (76, 732)
BACK = (852, 732)
GAME3_FASTEST = ((14760 + 615 // 2) // 15, (3840 + 4 * 480 + 375 // 2) // 15)  # rych(5)
GAME3_DOWN = ((6030 + 480 // 2) // 15, (4990 + 700 // 2) // 15)  # xdown
GAME4_DOWN = ((600 + 8280 + 840 + 480 // 2) // 15, (600 + 1080 + 1080 + 700 // 2) // 15)  # xdown1 in farrow in pic4


def free_display(first=95):
    n = first
    while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    return f":{n}"


def build_tools():
    os.makedirs(OUT, exist_ok=True)
    flags = subprocess.check_output(["sdl2-config", "--cflags", "--libs"], text=True).split()
    subprocess.check_call(["cc", "-O2", FLOOR_SOURCE, "-o", FLOOR] + flags)
    subprocess.check_call(["cc", "-O2", XFRAME_SOURCE, "-o", XFRAME, "-lX11", "-l:libXtst.so.6"])


def cpu_ticks(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def memory_mb(pid, field):
    """VmHWM (the peak) or VmRSS (now) of a process, in MB."""
    for line in open(f"/proc/{pid}/status"):
        if line.startswith(field + ":"):
            return int(line.split()[1]) / 1024
    return 0.0


def reference(env, looks=7, gap=0.11, out=None):
    """The screen as it stands now, in the watched rows, without the pixels that change between
    looks (a blinking prompt): the picture a timed run waits for. Looks 110 ms apart meet both
    phases of the program's 300 ms blinks."""
    steady = None
    for i in range(looks):
        if i:
            time.sleep(gap)
        now = {}
        for line in subprocess.check_output([XFRAME, "look", ROWS], env=env, text=True).splitlines():
            y, x, p = line.split()
            now[(int(y), int(x))] = p
        steady = now if steady is None else {k: v for k, v in steady.items() if now.get(k) == v}
    fd, path = tempfile.mkstemp(prefix="tulimora-bench-", suffix=".ref", dir=out)
    with os.fdopen(fd, "w") as f:
        for (y, x), p in sorted(steady.items()):
            f.write(f"{y} {x} {p}\n")
    return path


class Run:
    """One program from exec until its first frame is on the screen; ended by SIGTERM.

    `screen_ms`: from the exec until the watched rows show `ref` (None without one);
    `change_ms`: until anything in them first changed; `own_ms`: until the moment the program
    itself reports its frame sent (TULIMORA_TRACE_STARTUP)."""

    def __init__(self, binary, env, ref=None, patience=20):
        self.binary = binary
        self.proc = subprocess.Popen([XFRAME, "time", str(patience * 1000), ref or "-", "--", binary],
                                     env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.err = b""
        self.stderr_reader = threading.Thread(target=self._read_stderr, daemon=True)
        self.stderr_reader.start()
        fields = {}
        for line in self.proc.stdout:
            key, *values = line.decode().split()
            fields[key] = values
            if key == "samples":
                break
        if "pid" not in fields:
            raise RuntimeError(f"{binary} did not start: {self.err.decode(errors='replace')[-500:]}")
        self.pid = int(fields["pid"][0])
        exec_ns = int(fields["exec"][0])
        frame = float(fields.get("frame", ["-1"])[0])
        self.change_ms = float(fields.get("change", ["-1"])[0])
        self.screen_ms = frame if frame >= 0 else None
        if ref and self.screen_ms is None:
            self.end()
            raise RuntimeError(f"{binary} showed no first frame: {self.err.decode(errors='replace')[-500:]}")
        end = time.monotonic() + patience
        while b"first-frame " not in self.err and time.monotonic() < end and self.proc.poll() is None:
            time.sleep(0.01)
        time.sleep(0.05)  # the steps traced on other threads
        # Each step the program traces, in ms after the exec.
        self.steps = {}
        for line in self.err.decode(errors="replace").splitlines():
            parts = line.split()
            if len(parts) == 2 and parts[1].isdigit() and len(parts[1]) > 15:
                self.steps.setdefault(parts[0], (int(parts[1]) - exec_ns) / 1e6)
        if "first-frame" not in self.steps:
            self.end()
            raise RuntimeError(f"{binary} reported no first frame: {self.err.decode(errors='replace')[-500:]}")
        self.own_ms = self.steps["first-frame"]

    def _read_stderr(self):
        for chunk in iter(lambda: self.proc.stderr.read1(65536), b""):
            self.err += chunk

    def cpu_percent(self, seconds, meanwhile=None, every=0.3):
        c0, w0 = cpu_ticks(self.pid), time.monotonic()
        while time.monotonic() - w0 < seconds:
            if meanwhile:
                meanwhile()
            time.sleep(min(every, max(0.0, seconds - (time.monotonic() - w0))))
        return (cpu_ticks(self.pid) - c0) / TICKS / (time.monotonic() - w0) * 100

    def rss(self):
        return memory_mb(self.pid, "VmRSS")

    def end(self):
        peak = memory_mb(self.pid, "VmHWM")
        self.proc.send_signal(signal.SIGTERM)  # xframe passes it on
        try:
            self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.kill(self.pid, signal.SIGKILL)
            self.proc.kill()
            self.proc.wait()
            raise RuntimeError(f"{self.binary} did not end on SIGTERM")
        return peak


def click(env, xy, settle=0.3):
    subprocess.check_call(["xdotool", "mousemove", str(xy[0]), str(xy[1]), "click", "1"], env=env)
    time.sleep(settle)


def moving(env):
    """True when the screen changes between two looks: the game really runs."""
    shot = lambda: subprocess.check_output(["import", "-window", "root", "rgb:-"], env=env)
    return shot() != shot()


def choose(env, theme, game):
    for xy in (THEME[theme], GAME_BUTTON[game]):
        click(env, xy)


def open_game(env, n):
    time.sleep(1)  # the window manager makes the window full-screen after its first frame
    choose(env, 1, n)
    click(env, ENTER_DOOR, 0.6)
    click(env, START, 0.6)


def game_openings(env, menu_ref, out):
    """For each game: the click on the door to the game screen's first frame (ms, each
    opening), and the resident memory (MB) on the menu before, in the game and after it."""
    rows = []
    for theme, game in GAMES:
        r = Run(BINARY, env, menu_ref)
        time.sleep(1.5)
        choose(env, theme, game)
        before = r.rss()
        click(env, ENTER_DOOR, 1.5)  # a first opening, to see the screen settled
        game_ref = reference(env, out=out)
        inside = r.rss()
        click(env, BACK, 1.0)
        times = []
        for _ in range(OPENINGS):
            line = subprocess.check_output([XFRAME, "click", *map(str, ENTER_DOOR), "3000", game_ref],
                                           env=env, text=True)
            ms = float(line.split()[1])
            if ms < 0:
                r.end()
                raise RuntimeError(f"game {theme}.{game}: " + ("its screen was still shown before the door was clicked"
                                                               if ms == -2 else "its screen did not open"))
            times.append(ms)
            time.sleep(0.7)
            inside = max(inside, r.rss())
            click(env, BACK, 0.7)
        time.sleep(0.5)
        after = r.rss()
        r.end()
        rows.append((theme, game, times, before, inside, after))
    return rows


class Screen:
    """An X screen of the given size with a window manager, as long as the `with` lasts."""

    def __init__(self, size):
        self.size = size

    def __enter__(self):
        display = free_display()
        self.xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", f"{self.size}x24", "-nolisten", "tcp"],
                                     stderr=subprocess.DEVNULL)
        time.sleep(1)
        self.out = tempfile.mkdtemp(prefix="tulimora-bench-")
        self.env = dict(os.environ, DISPLAY=display, TULIMORA_TRACE_STARTUP="1", XDG_CONFIG_HOME=self.out)
        self.wm = subprocess.Popen(["openbox"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1)
        return self

    def __exit__(self, *exc):
        self.wm.terminate()
        self.xvfb.terminate()
        self.wm.wait()
        self.xvfb.wait()
        shutil.rmtree(self.out, ignore_errors=True)


def first_frames(screen):
    """Both programs started in turn RUNS times: their runs, and the menu's settled picture."""
    refs = {}
    for binary in (FLOOR, BINARY):  # the file cache warmed for both, and their settled pictures
        r = Run(binary, screen.env)
        time.sleep(1.5)
        refs[binary] = reference(screen.env, out=screen.out)
        r.end()
    runs = {FLOOR: [], BINARY: []}
    for _ in range(RUNS):
        for binary in (FLOOR, BINARY):
            r = Run(binary, screen.env, refs[binary])
            time.sleep(1.5)
            r.peak = r.end()
            runs[binary].append(r)
    return runs, refs[BINARY]


STEPS = ("main", "display", "window", "prepared", "first-frame")


def frame_rows(size, runs):
    med = statistics.median
    ours, floor = runs[BINARY], runs[FLOOR]
    on_screen = lambda rs: [r.screen_ms for r in rs]
    span = lambda xs: f"{min(xs):.1f}-{max(xs):.1f}"
    o, f = med(on_screen(ours)), med(on_screen(floor))
    own_o, own_f = med([r.own_ms for r in ours]), med([r.own_ms for r in floor])
    steps = lambda rs: ", ".join(f"{step} {med([r.steps[step] for r in rs]):.1f}"
                                 for step in STEPS if all(step in r.steps for r in rs))
    peak_o, peak_f = max(r.peak for r in ours), max(r.peak for r in floor)
    return [
        (f"first frame {size}", f"{o:.1f} ms on the screen, floor {f:.1f} ms ({o / f:.2f} x; ours "
                                f"{span(on_screen(ours))}, floor {span(on_screen(floor))} over {len(ours)} runs each)",
         "<= 1.3 x floor", o <= 1.3 * f),
        ("  own view", f"sent at {own_o:.1f} ms as the program reports it, floor {own_f:.1f} ms ({own_o / own_f:.2f} x); "
                       f"first change on the screen {med([r.change_ms for r in ours]):.1f} ms, "
                       f"floor {med([r.change_ms for r in floor]):.1f} ms", None, True),
        ("  steps", f"ours {steps(ours)}; floor {steps(floor)} (ms after exec, medians)", None, True),
        (f"peak RSS {size}", f"{peak_o:.1f} MB, floor {peak_f:.1f} MB ({peak_o / peak_f:.2f} x)",
         "<= 2 x floor", peak_o <= 2 * peak_f),
    ]


def main():
    for tool in ("Xvfb", "openbox", "xdotool", "import", "cc", "sdl2-config"):
        if not shutil.which(tool):
            sys.exit(f"bench: {tool} is missing (apt-get install xvfb openbox xdotool imagemagick gcc libsdl2-dev libx11-dev)")
    build_tools()
    rows = []
    # A wide screen, where the canvas is scaled, as on most school PCs today.
    with Screen("1920x1080") as screen:
        runs, _ = first_frames(screen)
        rows += frame_rows("1920x1080", runs)
    with Screen("1024x768") as screen:
        runs, menu_ref = first_frames(screen)
        rows = frame_rows("1024x768", runs) + rows
        env = screen.env
        openings = game_openings(env, menu_ref, screen.out)

        r = Run(BINARY, env)
        time.sleep(1)
        idle = r.cpu_percent(MEASURE_SECONDS)
        r.end()

        r = Run(BINARY, env)
        open_game(env, 3)
        click(env, GAME3_FASTEST)
        click(env, GAME3_DOWN)
        walks = moving(env)
        walking = r.cpu_percent(MEASURE_SECONDS)
        in_games = r.end()

        r = Run(BINARY, env)
        open_game(env, 4)
        click(env, GAME4_DOWN)
        falls = moving(env)
        falling = r.cpu_percent(MEASURE_SECONDS, lambda: click(env, GAME4_DOWN, 0))
        in_games = max(in_games, r.end())

    med = statistics.median
    span = lambda xs: f"{min(xs):.1f}-{max(xs):.1f}"
    for theme, game, times, before, inside, after in openings:
        rows.append((f"game {theme}.{game}",
                     f"opens in {med(times):.1f} ms (door to first frame, {span(times)} over {len(times)}); "
                     f"RSS {before:.1f} MB on the menu, {inside:.1f} MB in the game, {after:.1f} MB back",
                     "< 100 ms", med(times) < 100))
    rows += [
        ("games RSS", f"{in_games:.1f} MB at the most in games 3 and 4 (1024x768)", None, True),
        ("idle CPU", f"{idle:.2f} % of a core over {MEASURE_SECONDS} s on the menu", "<= 0.3 %", idle <= 0.3),
        ("walking CPU", f"{walking:.2f} % while game 3's man walks at the fastest speed"
                        + ("" if walks else " (BUT NOTHING MOVED: the clicks missed the game)"),
         "<= 3 %", walks and walking <= 3),
        ("falling CPU", f"{falling:.2f} % while game 4's balls fall at the arrows' speed"
                        + ("" if falls else " (BUT NOTHING MOVED: the clicks missed the game)"),
         "<= 3 %", falls and falling <= 3),
    ]
    width = max(len(name) for name, *_ in rows) + 2
    for name, figure, target, ok in rows:
        print(f"{name + ':':{width}}{figure}" + (f"  [target {target}: {'met' if ok else 'MISSED'}]" if target else ""))
    return 0 if all(ok for *_, ok in rows) else 1


sys.exit(main())
