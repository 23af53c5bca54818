#!/usr/bin/python3
"""CPU time of the command-line tool on a bulk pipe:
`seq 1 COUNT | zifferlinge-cli spell LANGUAGE >/dev/null`.

usage: cli_pipe.py [--count N] [--language L] [--repetitions R] [--json OUT] CLI [CLI ...]

Every CLI given (this build's tool and, say, one built from an older commit)
runs R times, in turns, so that a busy spell of the machine falls on all of
them alike. Measured is the tool alone (user + system CPU seconds from its
own rusage, not seq's) and the wall time; the median of each is printed. The
output must be the same for every CLI. Only the standard library is needed.
"""
import argparse
import hashlib
import json
import os
import statistics
import subprocess
import time


def run_once(cli, count, language):
    seq = subprocess.Popen(["seq", "1", str(count)], stdout=subprocess.PIPE)
    start = time.monotonic()
    tool = subprocess.Popen([cli, "spell", language], stdin=seq.stdout, stdout=subprocess.PIPE)
    seq.stdout.close()
    digest = hashlib.sha256()
    while block := tool.stdout.read(1 << 20):
        digest.update(block)
    _, status, usage = os.wait4(tool.pid, 0)
    wall = time.monotonic() - start
    tool.returncode = os.waitstatus_to_exitcode(status)
    seq.wait()
    if tool.returncode != 0:
        raise SystemExit(f"{cli} exited with {tool.returncode}")
    return usage.ru_utime + usage.ru_stime, wall, digest.hexdigest()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--count", type=int, default=100_000_000)
    parser.add_argument("--language", default="de")
    parser.add_argument("--repetitions", type=int, default=3)
    parser.add_argument("--json", help="write the runs here")
    parser.add_argument("clis", nargs="+", metavar="CLI")
    args = parser.parse_args()

    runs = {cli: [] for cli in args.clis}
    digests = set()
    for _ in range(args.repetitions):
        for cli in args.clis:
            cpu, wall, digest = run_once(cli, args.count, args.language)
            runs[cli].append({"cpu_s": cpu, "wall_s": wall})
            digests.add(digest)
    if len(digests) != 1:
        raise SystemExit("the tools wrote different output")

    print(f"seq 1 {args.count} | zifferlinge-cli spell {args.language}  (median of {args.repetitions})")
    print(f"{'CPU s':>8} {'wall s':>8}  tool")
    for cli, samples in runs.items():
        cpu = statistics.median(s["cpu_s"] for s in samples)
        wall = statistics.median(s["wall_s"] for s in samples)
        each = ", ".join(f"{s['cpu_s']:.2f}" for s in samples)
        print(f"{cpu:8.2f} {wall:8.2f}  {cli}   (CPU of each run: {each})")
    if args.json:
        with open(args.json, "w", encoding="utf-8") as f:
            json.dump({"count": args.count, "language": args.language, "runs": runs}, f, indent=1)


if __name__ == "__main__":
    main()
