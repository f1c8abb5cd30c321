#!/usr/bin/env python3
"""Speed figures of two builds side by side, measured in the same run on one pinned core.

    scripts/speed-compare.py BASE_BUILD NEW_BUILD [--core N] [--reps K] [--skip-campaign] [--instructions]

BASE_BUILD and NEW_BUILD are release build folders (e.g. a build of an older commit made from
`git archive` and build/release). Each figure is measured for both builds in turn, base first,
so machine load hits both alike; the table gives the median of K repetitions and the ratio.
Wall times on a shared machine move with its load: compare the two columns of one run, never
figures of different runs. --instructions adds the instruction counts (callgrind) of the campaign
and of the headless start, which do not move with the machine's load (a few minutes longer).
"""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import time

# (label, bench binary, benchmark name regex, counter or "time")
BENCHES = [
    ("idle board frame (ns)", "bench/app/sandbox_bench", "^BM_IdleBoardFrame$", "time"),
    ("board auto play frame (ns)", "bench/app/sandbox_bench", "^BM_AutoplayFrames", "time"),
    ("board auto play (x real time)", "bench/app/sandbox_bench", "^BM_AutoplayFrames", "x realtime from time"),
    ("board auto play (allocations a frame)", "bench/app/sandbox_bench", "^BM_AutoplayFrames", "allocs/frame"),
    ("move count 8x8, live board (ns)", "bench/puzzle/puzzle_bench", "^BM_CountAllMoves_8x8$", "time"),
    ("move count 8x8, fresh board each call (ns)", "bench/puzzle/puzzle_bench",
     "^BM_CountAllMoves_8x8_FreshBoardEachCall$", "time"),
    ("move count 8x8, board changed since its last count (ns)", "bench/puzzle/puzzle_bench",
     "^BM_CountAllMoves_8x8_FreshBoardEachCall_ChangedSinceLastCount$", "time"),
    ("swap cascade 7x5, pure logic (ns)", "bench/puzzle/puzzle_bench", "^BM_SwapCascade_PureLogic_7x5$", "time"),
    ("swap cascade 7x5, board at 1/60 s (ns)", "bench/puzzle/puzzle_bench", "^BM_SwapCascade_Board_7x5", "time"),
    ("swap cascade 7x5, board less its idle frames (ns)", "bench/puzzle/puzzle_bench", "^BM_SwapCascade_Board_7x5",
     "less_frame_overhead_us*1000"),
    ("steady room frame (ns)", "bench/battle/battle_bench", "^BM_SteadyRoomFrame", "time"),
    ("steady room frame (allocations a frame)", "bench/battle/battle_bench", "^BM_SteadyRoomFrame",
     "allocs_per_frame"),
    ("whole room in auto mode (x real time)", "bench/battle/battle_bench", "^BM_WholeRoomAutoMode$",
     "real_time_ratio"),
]


def pinned(core, argv):
    return ["taskset", "-c", str(core)] + argv


def run_bench(build, core, binary, pattern):
    path = os.path.join(build, binary)
    out = subprocess.run(pinned(core, [path, f"--benchmark_filter={pattern}", "--benchmark_format=json"]),
                         capture_output=True, text=True, check=True).stdout
    if not out.strip():
        return None  # no such benchmark in this build
    rows = [b for b in json.loads(out)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    return rows[0] if rows else None


def bench_value(row, key):
    if row is None:
        return None
    if key in ("time", "x realtime from time"):
        scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[row.get("time_unit", "ns")]
        ns = row["real_time"] * scale
        return ns if key == "time" else 1e9 / 60.0 / ns  # one frame is 1/60 s of game time
    if key.endswith("*1000"):
        value = row.get(key[:-5])
        return None if value is None else value * 1000.0
    return row.get(key)


def campaign_ratio(build, core, seed):
    out = subprocess.run(pinned(core, [os.path.join(build, "korvane-headless"), "--headless", "--autoplay",
                                       "--campaign", "--seed", str(seed)]),
                         capture_output=True, text=True, cwd=repo_root()).stdout
    match = re.search(r"speed: wall time ([0-9.]+) s, ([0-9]+)x real time", out)
    return float(match.group(2)) if match else None


def start_ms(build, core):
    start = time.perf_counter()
    subprocess.run(pinned(core, [os.path.join(build, "korvane-headless"), "--headless", "--frames", "1"]),
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=repo_root())
    return (time.perf_counter() - start) * 1000.0


def instructions(build, argv):
    """The instructions a headless run executes, counted by callgrind."""
    out = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                          os.path.join(build, "korvane-headless")] + argv,
                         capture_output=True, text=True, cwd=repo_root()).stderr
    match = re.search(r"Collected : ([0-9]+)", out)
    return int(match.group(1)) if match else None


def repo_root():
    return os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def measure(label, fn, reps, builds):
    values = {b: [] for b in builds}
    for _ in range(reps):
        for b in builds:
            v = fn(b)
            if v is not None:
                values[b].append(v)
    medians = [statistics.median(values[b]) if values[b] else None for b in builds]
    return label, medians


def fmt(v):
    if v is None:
        return "n/a"
    if abs(v) >= 100:
        return f"{v:,.0f}"
    if abs(v) >= 1:
        return f"{v:.2f}"
    return f"{v:.6f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("base")
    parser.add_argument("new")
    parser.add_argument("--core", type=int, default=1)
    parser.add_argument("--reps", type=int, default=5)
    parser.add_argument("--skip-campaign", action="store_true")
    parser.add_argument("--instructions", action="store_true")
    args = parser.parse_args()
    builds = [os.path.abspath(args.base), os.path.abspath(args.new)]
    for b in builds:
        if not os.path.exists(os.path.join(b, "korvane-headless")):
            sys.exit(f"no korvane-headless in {b}")

    # One run of each benchmark per build and repetition gives every figure read from it.
    samples = {(label, b): [] for label, *_ in BENCHES for b in builds}
    cases = sorted({(binary, pattern) for _, binary, pattern, _ in BENCHES})
    for _ in range(args.reps):
        for binary, pattern in cases:
            for b in builds:
                row = run_bench(b, args.core, binary, pattern)
                for label, bin2, pat2, key in BENCHES:
                    value = bench_value(row, key) if (bin2, pat2) == (binary, pattern) else None
                    if value is not None:
                        samples[(label, b)].append(value)
    rows = [(label, [statistics.median(samples[(label, b)]) if samples[(label, b)] else None for b in builds])
            for label, *_ in BENCHES]
    rows.append(measure("headless start to the village's first frame (ms)", lambda b: start_ms(b, args.core),
                        max(args.reps, 15), builds))
    if not args.skip_campaign:
        rows.append(measure("campaign seed 1 (x real time)", lambda b: campaign_ratio(b, args.core, 1),
                            args.reps, builds))

    if args.instructions:
        start = ["--headless", "--frames", "1"]
        rows.append(("headless start (instructions)", [instructions(b, start) for b in builds]))
        if not args.skip_campaign:
            campaign = ["--headless", "--autoplay", "--campaign", "--seed", "1"]
            rows.append(("campaign seed 1 (instructions)", [instructions(b, campaign) for b in builds]))

    print(f"| figure (median of {args.reps}, core {args.core}) | base | new | new / base |")
    print("|---|---|---|---|")
    for label, (base, new) in rows:
        ratio = f"{new / base:.2f}" if base and new is not None else "n/a"
        print(f"| {label} | {fmt(base)} | {fmt(new)} | {ratio} |")


if __name__ == "__main__":
    main()
