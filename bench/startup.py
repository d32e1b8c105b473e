"""Start-up, memory and CPU of the real program beside the least SDL program.

Runs both under Xvfb with a window manager and prints, each next to its target:
  - the median time from exec to the first frame, ours and the floor's (bench/floor.c, built
    here), over runs taken in turn so that both meet the same load;
  - the peak resident memory of each, up to a second and a half after that frame, when ours
    has opened its sound as well;
  - the CPU share of ours over 10 s idle on the menu, while game 3's man walks at the fastest
    speed and while game 4's balls fall as fast as the arrows let them.
The games are driven the way a child drives them: mouse clicks at the buttons (xdotool).
Exits non-zero when a figure misses its target.
"""
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), ".."))
BINARY = os.environ.get("TULIMORA_BENCH_BINARY", os.path.join(ROOT, "build", "tulimora"))
FLOOR_SOURCE = os.path.join(ROOT, "bench", "floor.c")
FLOOR = os.path.join(ROOT, "build", "bench", "floor")
RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 15
MEASURE_SECONDS = 10
TICKS = os.sysconf("SC_CLK_TCK")

# Where the child clicks, in pixels of the 1024 x 768 screen.
THEME_1 = (305, 292)
GAME_BUTTON = {n: (884, 319 + 32 * (n - 1)) for n in range(1, 5)}
ENTER_DOOR = (892, 564)
START = (76, 732)
GAME3_FASTEST = ((14760 + 615 // 2) // 15, (3840 + 4 * 480 + 375 // 2) // 15)  # rych(5)
GAME3_DOWN = ((6030 + 480 // 2) // 15, (4990 + 700 // 2) // 15)  # xdown
GAME4_DOWN = ((600 + 8280 + 840 + 480 // 2) // 15, (600 + 1080 + 1080 + 700 // 2) // 15)  # xdown1 in farrow in pic4


def free_display(first=95):
    n = first
    while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    return f":{n}"


def build_floor():
    os.makedirs(os.path.dirname(FLOOR), exist_ok=True)
    flags = subprocess.check_output(["sdl2-config", "--cflags", "--libs"], text=True).split()
    subprocess.check_call(["cc", "-O2", FLOOR_SOURCE, "-o", FLOOR] + flags)


def cpu_ticks(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def peak_rss_mb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1]) / 1024
    return 0.0


class Run:
    """One program from exec to its first frame; ended by SIGTERM."""

    def __init__(self, binary, env, patience=20):
        t0 = time.time_ns()
        self.proc = subprocess.Popen([binary], env=env, stderr=subprocess.PIPE)
        self.first_ms = None
        seen, end = b"", time.monotonic() + patience
        while self.first_ms is None:
            ready, _, _ = select.select([self.proc.stderr], [], [], max(0.0, end - time.monotonic()))
            chunk = os.read(self.proc.stderr.fileno(), 65536) if ready else b""
            if not chunk:
                self.proc.kill()
                raise RuntimeError(f"{binary} showed no first frame: {seen.decode(errors='replace')[-500:]}")
            seen += chunk
            for line in seen.decode(errors="replace").splitlines():
                if line.startswith("first-frame "):
                    self.first_ms = (int(line.split()[1]) - t0) / 1e6

    def cpu_percent(self, seconds, meanwhile=None, every=0.3):
        c0, w0 = cpu_ticks(self.proc.pid), time.monotonic()
        while time.monotonic() - w0 < seconds:
            if meanwhile:
                meanwhile()
            time.sleep(min(every, max(0.0, seconds - (time.monotonic() - w0))))
        return (cpu_ticks(self.proc.pid) - c0) / TICKS / (time.monotonic() - w0) * 100

    def end(self):
        rss = peak_rss_mb(self.proc.pid)
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.communicate()
            raise RuntimeError(f"{self.proc.args[0]} did not end on SIGTERM")
        return rss


def click(env, xy, settle=0.3):
    subprocess.check_call(["xdotool", "mousemove", str(xy[0]), str(xy[1]), "click", "1"], env=env)
    time.sleep(settle)


def moving(env):
    """True when the screen changes between two looks: the game really runs."""
    shot = lambda: subprocess.check_output(["import", "-window", "root", "rgb:-"], env=env)
    return shot() != shot()


def open_game(env, n):
    time.sleep(1)  # the window manager makes the window full-screen after its first frame
    for xy in (THEME_1, GAME_BUTTON[n]):
        click(env, xy)
    click(env, ENTER_DOOR, 0.6)
    click(env, START, 0.6)


def main():
    for tool in ("Xvfb", "openbox", "xdotool", "import", "cc", "sdl2-config"):
        if not shutil.which(tool):
            sys.exit(f"bench: {tool} is missing (apt-get install xvfb openbox xdotool imagemagick gcc libsdl2-dev)")
    build_floor()
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display, TULIMORA_TRACE_STARTUP="1",
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="tulimora-bench-"))
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        for binary in (FLOOR, BINARY):  # the file cache warmed for both
            Run(binary, env).end()
        firsts = {FLOOR: [], BINARY: []}
        rss = {FLOOR: [], BINARY: []}
        for _ in range(RUNS):
            for binary in (FLOOR, BINARY):
                r = Run(binary, env)
                time.sleep(1.5)
                firsts[binary].append(r.first_ms)
                rss[binary].append(r.end())

        r = Run(BINARY, env)
        time.sleep(1)
        idle = r.cpu_percent(MEASURE_SECONDS)
        rss[BINARY].append(r.end())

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
    finally:
        wm.terminate()
        xvfb.terminate()

    ours, floor = statistics.median(firsts[BINARY]), statistics.median(firsts[FLOOR])
    ours_rss, floor_rss = max(rss[BINARY]), max(rss[FLOOR])
    rows = [
        ("first frame", f"{ours:.1f} ms, floor {floor:.1f} ms ({ours / floor:.2f} x; "
                        f"ours {min(firsts[BINARY]):.1f}-{max(firsts[BINARY]):.1f}, "
                        f"floor {min(firsts[FLOOR]):.1f}-{max(firsts[FLOOR]):.1f} over {RUNS} runs each)",
         "<= 1.3 x floor", ours <= 1.3 * floor),
        ("peak RSS", f"{ours_rss:.1f} MB, floor {floor_rss:.1f} MB ({ours_rss / floor_rss:.2f} x; "
                     f"{in_games:.1f} MB in games 3 and 4)", "<= 2 x floor", ours_rss <= 2 * floor_rss),
        ("idle CPU", f"{idle:.2f} % of a core over {MEASURE_SECONDS} s on the menu", "<= 0.3 %", idle <= 0.3),
        ("walking CPU", f"{walking:.2f} % while game 3's man walks at the fastest speed"
                        + ("" if walks else " (BUT NOTHING MOVED: the clicks missed the game)"),
         "<= 3 %", walks and walking <= 3),
        ("falling CPU", f"{falling:.2f} % while game 4's balls fall at the arrows' speed"
                        + ("" if falls else " (BUT NOTHING MOVED: the clicks missed the game)"),
         "<= 3 %", falls and falling <= 3),
    ]
    for name, figure, target, ok in rows:
        print(f"{name + ':':13}{figure}  [target {target}: {'met' if ok else 'MISSED'}]")
    return 0 if all(ok for *_, ok in rows) else 1


sys.exit(main())
