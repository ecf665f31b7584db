#!/usr/bin/env python3
"""Measures every start-up, memory, speed and drawing figure against its goal and prints
them as one table. Whole-process figures come from paired runs, the command and its baseline
in turn (A B A B ...), quoted as the median of the pairs' ratios, so that they hold on a busy
machine; in-process figures are ratios measured inside one run. On-screen figures run the app
under Xvfb (no GPU) with SDL's dummy audio driver.

    bench/figures.py BUILD_DIR        (scripts/bench runs it after the other benchmarks)
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PAIRS = 9
DRAWING_PROGRAM_WINDOW_MS = 73  # launch -> window shown of a children's SDL drawing program
DRAWING_PROGRAM_IDLE_CPU = 1.2  # its home screen left alone, % of a core
DRAWING_PROGRAM_RSS_MIB = 192


def run_once(argv, env=None, stdin=None):
    """Wall seconds and peak resident KiB of one whole run."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdin=stdin, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL, env=env)
    _, status, usage = os.wait4(proc.pid, 0)
    wall = time.perf_counter() - start
    proc.returncode = os.waitstatus_to_exitcode(status)
    if proc.returncode != 0:
        raise RuntimeError(f"{' '.join(argv)} exited {proc.returncode}")
    return wall, usage.ru_maxrss


def paired(a, b, pairs=PAIRS, env=None):
    """Runs a and b in turn; the medians of a's wall time, of a/b and of a's peak memory."""
    run_once(a, env), run_once(b, env)  # warm-up: caches, page cache
    walls, ratios, peaks = [], [], []
    for _ in range(pairs):
        wa, pa = run_once(a, env)
        wb, _ = run_once(b, env)
        walls.append(wa)
        ratios.append(wa / wb)
        peaks.append(pa)
    return statistics.median(walls), statistics.median(ratios), statistics.median(peaks)


def script(text):
    f = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    f.write(text)
    f.close()
    return f.name


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def cpu_percent(pid, seconds):
    c0, t0 = cpu_seconds(pid), time.perf_counter()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - c0) / (time.perf_counter() - t0)


def tap_points(hollyhop, width, height):
    """Where the play button and the first song's thumbnail are at this size (from a headless
    run's trace), for the mouse to click on screen."""
    s = script("waitfor ev=screen name=home timeout=20\ntap homePlayBtn\nwait 0.5\n"
               "tap allMainThumbs.thumb1\nquit\n")
    out = subprocess.run([hollyhop, "--headless", "--size", f"{width}x{height}", "--script", s,
                          "--trace", "-"], capture_output=True, text=True, check=True).stdout
    taps = [json.loads(l) for l in out.splitlines() if '"ev":"tap"' in l]
    return [(round(t["x"]), round(t["y"])) for t in taps]


def on_screen(hollyhop, width, height, with_song_start):
    """Runs the app in a window filling an Xvfb screen of this size: CPU and memory on its
    home screen left alone, then in the middle of a song."""
    points = tap_points(hollyhop, width, height)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    app = subprocess.Popen([hollyhop, "--window", f"{width}x{height}"], env=env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    figures = {}
    try:
        time.sleep(9)  # past the splash, on the home screen
        figures["home_rss"] = rss_mib(app.pid)
        figures["home_cpu"] = cpu_percent(app.pid, 10)
        if with_song_start:
            window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(app.pid)],
                                    capture_output=True, text=True).stdout.split()
            for x, y in points:
                subprocess.run(["xdotool", "mousemove", "--window", window[0], str(x), str(y),
                                "click", "1"], check=True)
                time.sleep(0.6)
            time.sleep(15)  # into the first scenes
            figures["song_rss"] = rss_mib(app.pid)
            figures["song_cpu"] = cpu_percent(app.pid, 20)
    finally:
        app.terminate()
        app.wait()
    return figures


def first_frame(build, version):
    """Launch to the window and to the first frame on screen, milliseconds (medians)."""
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    bench = os.path.join(build, "bench", "screen_start_bench")
    window, frame = [], []
    for i in range(PAIRS + 1):
        start = time.perf_counter()
        proc = subprocess.Popen([bench], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                env=env, text=True)
        seen = {}
        for line in proc.stdout:
            seen[line.strip()] = (time.perf_counter() - start) * 1000
        proc.wait()
        run_once(version)
        if i > 0 and "frame" in seen:
            window.append(seen["window"])
            frame.append(seen["frame"])
    return statistics.median(window), statistics.median(frame)


def google_bench(binary, flt, *extra):
    out = subprocess.run([binary, f"--benchmark_filter={flt}", "--benchmark_format=json",
                          *extra], capture_output=True, text=True, check=True).stdout
    return json.loads(out)["benchmarks"]


def key_values(binary):
    out = subprocess.run([binary], capture_output=True, text=True, check=True).stdout
    return {k: float(v) for k, v in (l.split() for l in out.splitlines() if l.strip())}


def main():
    build = os.path.abspath(sys.argv[1])
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    hollyhop = os.path.join(build, "app", "hollyhop")
    headless_only = os.path.join(build, "app", "hollyhop-headless")
    version = [hollyhop, "--version"]
    load_before = open("/proc/loadavg").read().split()[:3]
    rows = []

    def row(what, value, goal, met):
        rows.append((what, value, goal, "yes" if met else "NO"))

    home = script("waitfor ev=screen name=home timeout=20\nquit\n")
    ms, ratio, _ = paired([hollyhop, "--headless", "--script", home], version)
    row("launch -> home screen, headless, x `hollyhop --version`",
        f"{ratio:.1f}x ({ms * 1000:.0f} ms)", "<= 5x", ratio <= 5)
    ms_only, ratio_only, _ = paired([headless_only, "--headless", "--script", home], version)
    row("  the same with hollyhop-headless (no SDL linked)",
        f"{ratio_only:.1f}x ({ms_only * 1000:.0f} ms)", "<= 5x", ratio_only <= 5)

    song = os.path.join(source, "tests", "app", "golden", "song.txt")
    trace = subprocess.run([hollyhop, "--headless", "--seed", "1", "--script", song, "--trace",
                            "-"], capture_output=True, text=True, check=True).stdout
    simulated = json.loads(trace.splitlines()[-1])["t"]
    wall, _, peak = paired([hollyhop, "--headless", "--seed", "1", "--script", song], version)
    row("a whole first song headless, simulated s per wall s", f"{simulated / wall:.0f}x",
        ">= 2000x", simulated / wall >= 2000)
    wall_only, _, _ = paired([headless_only, "--headless", "--seed", "1", "--script", song],
                             version)
    row("  the same with hollyhop-headless (no SDL linked)", f"{simulated / wall_only:.0f}x",
        ">= 2000x", simulated / wall_only >= 2000)
    row("headless peak memory (the whole song)", f"{peak / 1024:.0f} MiB", "<= 50 MiB",
        peak / 1024 <= 50)

    window_ms, frame_ms = first_frame(build, version)
    row("launch -> first splash frame on screen (Xvfb 1280x800)", f"{frame_ms:.0f} ms",
        "<= 100 ms", frame_ms <= 100)
    row("launch -> window shown, against the drawing program's 73 ms", f"{window_ms:.0f} ms",
        f"<= {DRAWING_PROGRAM_WINDOW_MS} ms", window_ms <= DRAWING_PROGRAM_WINDOW_MS)

    s800 = json.loads(subprocess.run(
        ["xvfb-run", "-a", "-s", "-screen 0 1280x800x24", sys.executable, __file__, "--screen",
         hollyhop, "1280", "800"], capture_output=True, text=True, check=True).stdout)
    s1080 = json.loads(subprocess.run(
        ["xvfb-run", "-a", "-s", "-screen 0 1920x1080x24", sys.executable, __file__, "--screen",
         hollyhop, "1920", "1080"], capture_output=True, text=True, check=True).stdout)
    row("resident memory on screen 1280x800, home / mid-song",
        f"{s800['home_rss']:.0f} / {s800['song_rss']:.0f} MiB "
        f"(drawing program {DRAWING_PROGRAM_RSS_MIB})", "<= 80 MiB",
        max(s800["home_rss"], s800["song_rss"]) <= 80)

    movie = google_bench(os.path.join(build, "bench", "movie_load_bench"), "MerryChristmas")
    movie_ms = movie[0]["real_time"]
    row("loading the Merry Christmas scene movie", f"{movie_ms:.1f} ms", "<= 10 ms",
        movie_ms <= 10)

    frames = key_values(os.path.join(build, "bench", "song_frames_bench"))
    row("drawing real song frames 1920x1080, x one full-frame copy: median / p90 / worst "
        "(scene starts apart)",
        f"{frames['median_x']:.1f} / {frames['p90_x']:.1f} / {frames['worst_x']:.1f}x "
        f"({frames['start_worst_x']:.1f}x)",
        "median <= 3x, worst <= 8x", frames["median_x"] <= 3 and frames["worst_x"] <= 8)

    row("CPU while a song plays on screen, 1280x800 / 1920x1080",
        f"{s800['song_cpu']:.1f} / {s1080['song_cpu']:.1f} % of a core", "<= 8 / <= 12 %",
        s800["song_cpu"] <= 8 and s1080["song_cpu"] <= 12)
    row("CPU on the home screen left alone, 1280x800",
        f"{s800['home_cpu']:.1f} % (drawing program {DRAWING_PROGRAM_IDLE_CPU})", "<= 2 %",
        s800["home_cpu"] <= 2)

    # Linear cost means a flat cost per element: the CPU time of a frame divided by N, at the
    # largest N against the smallest, each the least of five repetitions (other processes only
    # ever add time, most of all to the largest trees, which live in memory rather than the
    # caches). Over these ranges N lg N would grow it 2x to 3x and N^2 by the range itself (16x
    # to 250x). The library's own best fit is shown too; on a busy machine a few noisy points
    # can tip it.
    loop = google_bench(os.path.join(build, "bench", "loop_bench"), "FrameCostGrows",
                        "--benchmark_repetitions=5")
    fits = {b["name"].replace("_BigO", "").split("/")[-1]: b["big_o"] for b in loop
            if b.get("aggregate_name") == "BigO"}
    growth = {}
    for family in fits:
        least = {}
        for b in loop:
            parts = b["name"].split("/")
            if b.get("run_type") == "iteration" and parts[-2] == family:
                n = int(parts[-1])
                least[n] = min(least.get(n, b["cpu_time"]), b["cpu_time"])
        (n0, t0), (n1, t1) = min(least.items()), max(least.items())
        growth[family] = (t1 / n1) / (t0 / n0)
    growth_text = ", ".join(f"{k} {growth[k]:.2f}x ({fits[k]})" for k in fits)
    row("frame cost per element as objects, clips, layers and depth grow (largest N against"
        " smallest; the library's fit)", growth_text, "flat, <= 1.5x",
        all(g <= 1.5 for g in growth.values()))

    load_after = open("/proc/loadavg").read().split()[:3]
    width = max(len(r[0]) for r in rows)
    print(f"\nmachine: {os.cpu_count()} cores, load average {' '.join(load_before)} before, "
          f"{' '.join(load_after)} after")
    print(f"{'what'.ljust(width)} | now | goal | met")
    for what, value, goal, met in rows:
        print(f"{what.ljust(width)} | {value} | {goal} | {met}")


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "--screen":
        w, h = int(sys.argv[3]), int(sys.argv[4])
        print(json.dumps(on_screen(sys.argv[2], w, h, True)))
    else:
        main()
