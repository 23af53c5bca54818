#!/usr/bin/python3
"""Summary of the parse benchmark: ours against ICU's spellout parse.

usage: parse_summary.py PARSE.json

PARSE.json is Google Benchmark JSON output of parse_bench. With repetitions
the medians are used. Only the standard library is needed.
"""
import json
import sys

EXACT_TARGET = 50.0      # ICU's strict parse over our exact parse, at least
LENIENT_TARGET = 200.0   # ICU's lenient parse over our lenient parse, at least
IDENTIFY_TARGET = 25.0   # identify over one lenient parse, at most


def load_runs(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    runs = {}
    for run in data["benchmarks"]:
        if run.get("error_occurred"):
            continue
        aggregate = run.get("run_type") == "aggregate"
        if aggregate and run.get("aggregate_name") != "median":
            continue
        name = run["run_name"]
        if aggregate or name not in runs:
            runs[name] = run
    return data["context"], runs


def per_text_us(runs, name):
    run = runs.get(name)
    return run["time_per_text"] * 1e6 if run else None


def fmt(value, digits=2, width=9):
    return f"{value:{width}.{digits}f}" if value is not None else f"{'-':>{width}}"


def verdict(ok):
    if ok is None:
        return "    "
    return " ok " if ok else "MISS"


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    context, runs = load_runs(argv[1])
    # In the order of the language table, whatever order the runs came in.
    positions = {}
    for name, run in runs.items():
        parts = name.split("/")
        if parts[0] == "ParseExact":
            positions[parts[1]] = run.get("position", len(positions))
    codes = sorted(positions, key=lambda code: positions[code])

    print()
    print("Parsing words back to numbers (medians where repeated), microseconds a text")
    print(f"  load average at start: {context.get('load_avg')}; {context.get('num_cpus')} CPUs")
    for number_set in ("range", "random"):
        print()
        print(f"numbers: {'1..25,000' if number_set == 'range' else 'the random sample'} (every 25th)")
        header = (f"{'language':<13}{'exact':>9}{'ICU':>9}{'ICU/ours':>9}     "
                  f"{'lenient':>9}{'ICU len.':>9}{'ICU/ours':>9}     {'identify':>9}{'/lenient':>9}")
        print(header)
        print("-" * len(header))
        misses = {"exact": [], "lenient": [], "identify": []}
        checked = {"exact": 0, "lenient": 0, "identify": 0}
        for code in codes:
            exact = per_text_us(runs, f"ParseExact/{code}/{number_set}")
            lenient = per_text_us(runs, f"ParseLenient/{code}/{number_set}")
            identify = per_text_us(runs, f"Identify/{code}/{number_set}")
            icu = per_text_us(runs, f"IcuParse/{code}/{number_set}")
            icu_lenient = per_text_us(runs, f"IcuParseLenient/{code}/{number_set}")
            exact_ratio = icu / exact if icu and exact else None
            lenient_ratio = icu_lenient / lenient if icu_lenient and lenient else None
            identify_ratio = identify / lenient if identify and lenient else None
            oks = {"exact": exact_ratio >= EXACT_TARGET if exact_ratio is not None else None,
                   "lenient": lenient_ratio >= LENIENT_TARGET if lenient_ratio is not None else None,
                   "identify": identify_ratio <= IDENTIFY_TARGET if identify_ratio is not None else None}
            for key, ok in oks.items():
                if ok is not None:
                    checked[key] += 1
                    if not ok:
                        misses[key].append(code)
            print(f"{code:<13}{fmt(exact)}{fmt(icu)}{fmt(exact_ratio, 0)} {verdict(oks['exact'])}"
                  f"{fmt(lenient)}{fmt(icu_lenient)}{fmt(lenient_ratio, 0)} {verdict(oks['lenient'])}"
                  f"{fmt(identify)}{fmt(identify_ratio, 1)} {verdict(oks['identify'])}")
        print()
        names = {"exact": f"exact parse at least {EXACT_TARGET:g}x faster than ICU's strict parse",
                 "lenient": f"lenient parse at least {LENIENT_TARGET:g}x faster than ICU's lenient parse",
                 "identify": f"identify at most {IDENTIFY_TARGET:g}x one lenient parse"}
        for key, text in names.items():
            status = "met" if not misses[key] else "MISSED for " + ", ".join(misses[key])
            print(f"{text}: {checked[key] - len(misses[key])} of {checked[key]} languages; {status}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
