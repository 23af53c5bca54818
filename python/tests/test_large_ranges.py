"""spell_range over ranges too large for memory, under Ctrl+C and beside other threads."""

import os
import signal
import subprocess
import sys
import textwrap
import threading
import time

import pytest

import zifferlinge


def run_python(code, **kwargs):
    """Runs code in a Python of its own with the module importable."""
    return subprocess.Popen([sys.executable, "-c", textwrap.dedent(code)], stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, env=dict(os.environ), **kwargs)


@pytest.mark.parametrize("start, stop", [
    (-2**31, 2**31),     # a list of 4,294,967,296 items: refused before any work
    (1, 30_000_000),     # a list that fits, strings that do not
])
def test_a_range_that_does_not_fit_raises_memory_error(start, stop):
    child = run_python(f"""
        import resource, zifferlinge
        resource.setrlimit(resource.RLIMIT_AS, (1 << 30, 1 << 30))
        try:
            zifferlinge.spell_range({start}, {stop}, "de")
        except MemoryError:
            print("MemoryError")
        """)
    out, err = child.communicate(timeout=120)
    assert (out.strip(), child.returncode) == ("MemoryError", 0), err


def test_ctrl_c_stops_a_long_range():
    # A range that takes seconds; the signal comes once it runs. Before the
    # range is done, the call must end in KeyboardInterrupt, and soon.
    child = run_python("""
        import resource, sys, zifferlinge
        resource.setrlimit(resource.RLIMIT_AS, (3 << 30, 3 << 30))
        print("ready", flush=True)
        try:
            zifferlinge.spell_range(1, 25_000_000, "de")
            print("finished")
        except KeyboardInterrupt:
            print("interrupted")
        """)
    assert child.stdout.readline() == "ready\n"
    time.sleep(0.2)
    signalled = time.monotonic()
    child.send_signal(signal.SIGINT)
    out, err = child.communicate(timeout=120)
    took = time.monotonic() - signalled
    assert out == "interrupted\n", err
    # The whole range takes several seconds; an interrupted one ends at the
    # next chunk, well within a second even on a busy machine.
    assert took < 1.0, took


def test_another_thread_runs_while_a_range_is_spelt():
    # Python switches threads only where one lets go of the GIL: the counter
    # at every tick, spell_range while the library spells (the switch
    # interval, which would force a switch, is set out of reach).
    ticks = 0
    running = True

    def count():
        nonlocal ticks
        while running:
            ticks += 1
            time.sleep(0)

    interval = sys.getswitchinterval()
    sys.setswitchinterval(100)
    counter = threading.Thread(target=count)
    counter.start()
    try:
        before = ticks
        words = zifferlinge.spell_range(1, 1_000_000, "de")
        during = ticks - before
    finally:
        running = False
        counter.join()
        sys.setswitchinterval(interval)
    assert len(words) == 999_999
    assert during >= 10, during
