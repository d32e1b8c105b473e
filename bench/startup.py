import os, signal, statistics, subprocess, sys, tempfile, time

RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 7
IDLE_SECONDS = 10
EXTRA = [a for a in os.environ.get("TULIMORA_BENCH_ARGS", "").split() if a]
BINARY = os.path.abspath("build/tulimora")
TICKS = os.sysconf("SC_CLK_TCK")


def free_display():
    n = 90
    while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    return f":{n}"


def cpu_ticks(pid):
    fields = open(f"/proc/{pid}/stat").read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def peak_rss_kb(pid):
    for line in open(f"/proc/{pid}/status"):
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    return 0


def run_once(env, idle):
    t0 = time.time_ns()
    p = subprocess.Popen([BINARY] + EXTRA, env=env, stderr=subprocess.PIPE, text=True)
    first = None
    for line in p.stderr:
        if line.startswith("first-frame "):
            first = (int(line.split()[1]) - t0) / 1e6
            break
    cpu = None
    if idle:
        time.sleep(1)  # let the start-up settle
        c0, w0 = cpu_ticks(p.pid), time.monotonic()
        time.sleep(IDLE_SECONDS)
        cpu = (cpu_ticks(p.pid) - c0) / TICKS / (time.monotonic() - w0) * 100
    rss = peak_rss_kb(p.pid) / 1024
    p.send_signal(signal.SIGTERM)
    p.stderr.read()
    p.wait(timeout=10)
    return first, rss, cpu


def main():
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1)
    env = dict(os.environ, DISPLAY=display, TULIMORA_TRACE_STARTUP="1",
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="tulimora-bench-"))
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1)
    try:
        run_once(env, False)  # warm the file cache
        firsts, rsss = [], []
        for i in range(RUNS):
            first, rss, _ = run_once(env, False)
            firsts.append(first)
            rsss.append(rss)
        _, rss, cpu = run_once(env, True)
        rsss.append(rss)
        print(f"first frame: median {statistics.median(firsts):.1f} ms over {RUNS} runs "
              f"(min {min(firsts):.1f}, max {max(firsts):.1f}; target <= 150 ms)")
        print(f"peak RSS:    {max(rsss):.1f} MB (target <= 60 MB)")
        print(f"idle CPU:    {cpu:.2f} % of a core over {IDLE_SECONDS} s on the menu (target <= 0.3 %)")
    finally:
        wm.terminate()
        xvfb.terminate()


main()
