"""The Python module against num2words, and its batch call against single calls.

    python_bench.py [RESULTS.json]     (zifferlinge and num2words importable)

Per number: spell() against num2words() for every language both have, over
the same numbers. Batch: spell_range() for 25,000 numbers against 25,000
spell() calls, in every language. Each figure is the fastest of a few runs:
on a busy machine the other runs only measure the interruptions.
"""

import gc
import json
import sys
import time

import zifferlinge
from num2words import num2words

# Our code -> num2words' language.
PEERS = {"de": "de", "da": "dk", "en": "en", "fr": "fr", "it": "it", "ja": "ja", "nl": "nl",
         "pl": "pl", "ru": "ru", "es": "es", "cs": "cz", "tr": "tr"}
RANGES = {"1..25,000": 1, "123,456,789..123,481,788": 123_456_789}
COUNT = 25_000
PEER_STEP = 10            # num2words is slow: every tenth number of the range
REPETITIONS = 5
PEER_TARGET = 20
BATCH_TARGET = 5


def fastest_seconds(work, repetitions=REPETITIONS):
    fastest = float("inf")
    for _ in range(repetitions):
        gc.collect()
        gc.disable()
        start = time.perf_counter()
        work()
        fastest = min(fastest, time.perf_counter() - start)
        gc.enable()
    return fastest


def against_num2words(first):
    numbers = range(first, first + COUNT, PEER_STEP)
    rows = []
    for ours, theirs in PEERS.items():
        spell = zifferlinge.spell
        peer = fastest_seconds(lambda: [num2words(n, lang=theirs) for n in numbers], 3) / len(numbers)
        own = fastest_seconds(lambda: [spell(n, ours) for n in numbers]) / len(numbers)
        rows.append({"code": ours, "peer": theirs, "num2words_us": peer * 1e6, "spell_us": own * 1e6,
                     "ratio": peer / own})
    return rows


def batch_against_single(first):
    rows = []
    for lang in zifferlinge.languages():
        code, spell = lang.code, zifferlinge.spell
        numbers = range(first, first + COUNT)
        single = fastest_seconds(lambda: [spell(n, code) for n in numbers])
        batch = fastest_seconds(lambda: zifferlinge.spell_range(first, first + COUNT, code))
        rows.append({"code": code, "single_ms": single * 1e3, "batch_ms": batch * 1e3, "ratio": single / batch})
    return rows


def mark(ratio, target):
    return "ok" if ratio >= target else "BELOW TARGET"


def main():
    results = {"python": sys.version.split()[0], "ranges": {}}
    for name, first in RANGES.items():
        peers = against_num2words(first)
        batches = batch_against_single(first)
        results["ranges"][name] = {"num2words": peers, "batch": batches}

        print(f"\nPython {results['python']}, numbers {name}: spell() against num2words() per number "
              f"(every {PEER_STEP}th number; target >= {PEER_TARGET}x)")
        print("lang  num2words    us    spell us    faster")
        for r in peers:
            print(f"{r['code']:<5} {r['peer']:<6} {r['num2words_us']:9.2f} {r['spell_us']:11.3f} "
                  f"{r['ratio']:8.1f}x {mark(r['ratio'], PEER_TARGET)}")
        print(f"\nspell_range() for {COUNT:,} numbers against {COUNT:,} spell() calls (target >= {BATCH_TARGET}x)")
        print("lang           single ms  batch ms   faster")
        for r in batches:
            print(f"{r['code']:<13} {r['single_ms']:10.2f} {r['batch_ms']:9.2f} {r['ratio']:8.1f}x "
                  f"{mark(r['ratio'], BATCH_TARGET)}")

    if len(sys.argv) > 1:
        with open(sys.argv[1], "w", encoding="utf-8") as out:
            json.dump(results, out, indent=2)


if __name__ == "__main__":
    main()
