#!/usr/bin/python3
"""Summary of one benchmark run.

usage: summary.py CONVERTERS.json WINDOW.json MEMORY.json [WINDOW_XVFB.json]

The first two files are Google Benchmark JSON output of zifferlinge_bench and
window_bench, the third the file window_bench --memory --memory_out writes,
the optional fourth window_bench's output under Xvfb.
With repetitions the medians are used. Only the standard library is needed.
"""
import json
import sys

ICU_TARGET = 20.0          # ICU's time per number over ours, at least
LISTING_TARGET = 3.0       # listing over the bare conversions, at most
LABEL_TARGET_MS = 10.0     # the time label, below
INTO_TARGET = 2.5          # SpellXInto over a copy of the same known bytes, at most
STRING_TARGET = 1.3        # SpellX over a new string of the same known bytes, at most
ICU_INTO_RANGE_TARGET = 40.0   # ICU over SpellXInto on 1..25,000, at least
ICU_INTO_RANDOM_TARGET = 80.0  # ICU over SpellXInto on random numbers, at least
FLOOR_TARGET = 2.0         # the window's listing over its floor in a clean process, at most
MEMORY_TARGET_MB = 20.0    # resident growth with 25,000 rows, at most


def load_runs(path):
    """Benchmark name (without /real_time etc.) -> the run's JSON object."""
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    runs = {}
    for run in data["benchmarks"]:
        if run.get("error_occurred"):
            continue
        aggregate = run.get("run_type") == "aggregate"
        if aggregate and run.get("aggregate_name") != "median":
            continue
        parts = [p for p in run["run_name"].split("/")
                 if p not in ("real_time", "manual_time") and not p.startswith("iterations:")]
        name = "/".join(parts)
        if aggregate or name not in runs:
            runs[name] = run
    return data["context"], runs


def milliseconds(run, key="real_time"):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
    return run[key] * scale


def fmt(value, digits=1, width=8):
    return f"{value:{width}.{digits}f}" if value is not None else f"{'-':>{width}}"


def verdict(ok):
    if ok is None:
        return "    "
    return " ok " if ok else "MISS"


def main(argv):
    if len(argv) not in (4, 5):
        print(__doc__, file=sys.stderr)
        return 2
    conv_context, conv = load_runs(argv[1])
    win_context, win = load_runs(argv[2])
    with open(argv[3], encoding="utf-8") as f:
        memory = {m["code"]: m for m in json.load(f)["memory"]}

    codes = []
    for name in list(conv) + list(win):
        parts = name.split("/")
        if parts[0] in ("Spell", "ICU", "Listing", "Conversions") and parts[1] not in codes:
            codes.append(parts[1])

    print()
    print("Summary (medians where repeated)")
    print(f"  load average at start: converters {conv_context.get('load_avg')}, "
          f"window {win_context.get('load_avg')}; {conv_context.get('num_cpus')} CPUs; "
          f"benchmark library built as {conv_context.get('library_build_type')}")
    print()
    header = (f"{'language':<13}{'ours ns':>8}{'ICU ns':>8}{'ICU/ours':>9}     "
              f"{'list ms':>8}{'conv ms':>8}{'ratio':>7}     {'label':>6}     {'paint':>6}"
              f"{'mem MB':>8}")
    print(header)
    print("-" * len(header))

    misses = {"icu": [], "listing": [], "label": [], "memory": []}
    checked = {"icu": 0, "listing": 0, "label": 0, "memory": 0}
    not_built = []
    for code in codes:
        ours = conv.get(f"Spell/{code}/random")
        icu = conv.get(f"ICU/{code}/random")
        ours_ns = ours["time_per_number"] * 1e9 if ours else None
        icu_ns = icu["time_per_number"] * 1e9 if icu else None
        icu_ratio = icu_ns / ours_ns if ours_ns and icu_ns else None
        icu_ok = icu_ratio >= ICU_TARGET if icu_ratio is not None else None

        listing = win.get(f"Listing/{code}/25000")
        conversions = win.get(f"Conversions/{code}/25000")
        paint = win.get(f"FirstPaint/{code}/25000")
        list_ms = milliseconds(listing) if listing else None
        conv_ms = milliseconds(conversions) if conversions else None
        list_ratio = list_ms / conv_ms if list_ms and conv_ms else None
        list_ok = list_ratio <= LISTING_TARGET if list_ratio is not None else None
        label_ms = listing["label_ms"] if listing else None
        label_ok = label_ms < LABEL_TARGET_MS if label_ms is not None else None
        paint_ms = milliseconds(paint) if paint else None

        mem = memory.get(code)
        mem_mb = (mem["full_kb"] - mem["empty_kb"]) / 1024.0 if mem else None
        mem_ok = mem_mb <= MEMORY_TARGET_MB if mem_mb is not None else None

        for key, ok in (("icu", icu_ok), ("listing", list_ok), ("label", label_ok), ("memory", mem_ok)):
            if ok is not None:
                checked[key] += 1
                if not ok:
                    misses[key].append(code)
        if ours is None:
            not_built.append(code)

        print(f"{code:<13}{fmt(ours_ns, 0)}{fmt(icu_ns, 0)}{fmt(icu_ratio, 1, 9)} {verdict(icu_ok)}"
              f"{fmt(list_ms, 2)}{fmt(conv_ms, 2)}{fmt(list_ratio, 2, 7)} {verdict(list_ok)}"
              f"{fmt(label_ms, 1, 6)} {verdict(label_ok)}{fmt(paint_ms, 2, 6)}{fmt(mem_mb, 1)} {verdict(mem_ok)}")

    print()
    print("ours/ICU ns: time per number on the random sample of 1..999,999,999 (ICU: spellout to UTF-8)")
    print("list ms: Button1Click for 25,000 rows; conv ms: the bare conversions of the same rows;")
    print("label: the time label's milliseconds; paint: first repaint of the window after the listing;")
    print("mem MB: resident growth of the window from 1 to 25,000 rows listed")
    if not_built:
        print(f"missing from the run (ICU only): {', '.join(not_built)}")

    print()
    print("Listing cost per row (ns) by length, to show it grows linearly:")
    print(f"{'language':<13}{'1000':>8}{'5000':>8}{'25000':>8}")
    for code in codes:
        cells = []
        for rows in (1000, 5000, 25000):
            run = win.get(f"Listing/{code}/{rows}")
            cells.append(milliseconds(run) * 1e6 / rows if run else None)
        if any(c is not None for c in cells):
            print(f"{code:<13}" + "".join(fmt(c, 0) for c in cells))

    print()
    names = {"icu": f"converter at least {ICU_TARGET:g}x faster than ICU",
             "listing": f"listing at most {LISTING_TARGET:g}x the conversions",
             "label": f"time label below {LABEL_TARGET_MS:g} ms",
             "memory": f"at most {MEMORY_TARGET_MB:g} MB more resident memory"}
    for key, text in names.items():
        status = "met" if not misses[key] else "MISSED for " + ", ".join(misses[key])
        print(f"{text}: {checked[key] - len(misses[key])} of {checked[key]} languages; {status}")
    xvfb = load_runs(argv[4])[1] if len(argv) == 5 else {}
    library_summary(codes, conv, win, xvfb)
    return 0


def per_number_ns(runs, name):
    run = runs.get(name)
    return run["time_per_number"] * 1e9 if run and "time_per_number" in run else None


def ratio(a, b):
    return a / b if a is not None and b else None


def library_summary(codes, conv, win, xvfb):
    """The library's own targets: each form against its floor, ICU against
    the Into form, and the window's listing against its floor measured in a
    clean process (ListingFloor in zifferlinge_bench)."""
    print()
    print("Library: each form against its floor (random sample; ns per number), ICU against Into,")
    print("the window's listing against the floor of its work (ms for 25,000 rows)")
    header = (f"{'language':<13}{'into':>6}{'copy':>6}{'x':>6}     {'spell':>6}{'newstr':>7}{'x':>6}     "
              f"{'ICU/into 25k':>12}{'rand':>7}     {'floor':>6}{'list':>6}{'x':>6}     {'xvfb':>6}{'x':>6}")
    print(header)
    print("-" * len(header))
    checks = {key: [0, []] for key in ("into", "string", "icu_range", "icu_random", "listing", "xvfb")}

    def check(key, value, ok, code):
        if value is None:
            return "    "
        checks[key][0] += 1
        if not ok:
            checks[key][1].append(code)
        return verdict(ok)

    for code in codes:
        cells = []
        worst_into = None
        for sample in ("range", "random"):
            r = ratio(per_number_ns(conv, f"Into/{code}/{sample}"), per_number_ns(conv, f"Copy/{code}/{sample}"))
            if r is not None:
                worst_into = r if worst_into is None else max(worst_into, r)
        worst_string = None
        for sample in ("range", "random"):
            r = ratio(per_number_ns(conv, f"Spell/{code}/{sample}"), per_number_ns(conv, f"NewString/{code}/{sample}"))
            if r is not None:
                worst_string = r if worst_string is None else max(worst_string, r)
        into = per_number_ns(conv, f"Into/{code}/random")
        copy = per_number_ns(conv, f"Copy/{code}/random")
        spell = per_number_ns(conv, f"Spell/{code}/random")
        newstr = per_number_ns(conv, f"NewString/{code}/random")
        icu_range = ratio(per_number_ns(conv, f"ICU/{code}/range"), per_number_ns(conv, f"Into/{code}/range"))
        icu_random = ratio(per_number_ns(conv, f"ICU/{code}/random"), into)
        floor_run = conv.get(f"ListingFloor/{code}/25000")
        floor_ms = milliseconds(floor_run) if floor_run else None
        list_run = win.get(f"Listing/{code}/25000")
        list_ms = milliseconds(list_run) if list_run else None
        xvfb_run = xvfb.get(f"Listing/{code}/25000")
        xvfb_ms = milliseconds(xvfb_run) if xvfb_run else None
        list_ratio = ratio(list_ms, floor_ms)
        xvfb_ratio = ratio(xvfb_ms, floor_ms)
        line = (f"{code:<13}{fmt(into, 1, 6)}{fmt(copy, 1, 6)}{fmt(worst_into, 2, 6)} "
                f"{check('into', worst_into, worst_into is not None and worst_into <= INTO_TARGET, code)}"
                f"{fmt(spell, 1, 6)}{fmt(newstr, 1, 7)}{fmt(worst_string, 2, 6)} "
                f"{check('string', worst_string, worst_string is not None and worst_string <= STRING_TARGET, code)}"
                f"{fmt(icu_range, 0, 12)}"
                f" {check('icu_range', icu_range, icu_range is not None and icu_range >= ICU_INTO_RANGE_TARGET, code)}"
                f"{fmt(icu_random, 0, 3)}"
                f" {check('icu_random', icu_random, icu_random is not None and icu_random >= ICU_INTO_RANDOM_TARGET, code)}"
                f"{fmt(floor_ms, 2, 6)}{fmt(list_ms, 2, 6)}{fmt(list_ratio, 2, 6)} "
                f"{check('listing', list_ratio, list_ratio is not None and list_ratio <= FLOOR_TARGET, code)}"
                f"{fmt(xvfb_ms, 2, 6)}{fmt(xvfb_ratio, 2, 6)} "
                f"{check('xvfb', xvfb_ratio, xvfb_ratio is not None and xvfb_ratio <= FLOOR_TARGET, code)}")
        print(line)
    print()
    print("into/copy x, spell/newstr x: the worse of the range and the random sample; copy: the known bytes")
    print("memcpy'd into a reused buffer; newstr: a new std::string of the known bytes; floor: ListingFloor")
    names = {"into": f"Into at most {INTO_TARGET:g}x the copy of its bytes",
             "string": f"SpellX at most {STRING_TARGET:g}x a new string of its bytes",
             "icu_range": f"ICU at least {ICU_INTO_RANGE_TARGET:g}x Into on 1..25,000",
             "icu_random": f"ICU at least {ICU_INTO_RANDOM_TARGET:g}x Into on random numbers",
             "listing": f"listing (offscreen) at most {FLOOR_TARGET:g}x its floor",
             "xvfb": f"listing (Xvfb) at most {FLOOR_TARGET:g}x its floor"}
    for key, text in names.items():
        count, missed = checks[key]
        status = "met" if not missed else "MISSED for " + ", ".join(missed)
        print(f"{text}: {count - len(missed)} of {count} languages; {status}")


if __name__ == "__main__":
    sys.exit(main(sys.argv))
