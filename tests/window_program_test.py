#!/usr/bin/python3
"""The window program's own command line: its options, its usage errors,
output that cannot be written, a missing display, and Qt's options, with
which the window opens.

usage: window_program_test.py PATH_TO_ZIFFERLINGE
"""
import os
import signal
import subprocess
import sys
import time
import unittest

PROGRAM = None


def run(args, env=None, stdout=subprocess.PIPE):
    return subprocess.run([PROGRAM, *args], stdout=stdout, stderr=subprocess.PIPE, env=env, timeout=30)


def catches_sigterm(pid):
    """Whether the process has its SIGTERM handler: the window is then up."""
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("SigCgt:"):
                return int(line.split()[1], 16) & (1 << (signal.SIGTERM - 1)) != 0
    return False


def without_display():
    env = dict(os.environ)
    for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"):
        env.pop(name, None)
    return env


class CommandLine(unittest.TestCase):
    def test_help_and_version_answer_alone(self):
        for args, begins in ((["--help"], b"usage: zifferlinge"), (["-h"], b"usage: zifferlinge"),
                             (["--version"], b"zifferlinge ")):
            with self.subTest(args=args):
                # Without a display too: the manual page is made from them.
                done = run(args, env=without_display())
                self.assertEqual(done.returncode, 0)
                self.assertTrue(done.stdout.startswith(begins), done.stdout[:40])
                self.assertEqual(done.stderr, b"")

    def test_unknown_or_extra_arguments_are_usage_errors(self):
        cases = [["--help", "--version"], ["--version", "extra"], ["-h", "-platform", "offscreen"],
                 ["--bogus"], ["-x"], ["extra"], ["-platform"], ["-reverse=yes"], ["-platform", "offscreen", "more"],
                 ["-platform=offscreen"]]
        for args in cases:
            with self.subTest(args=args):
                # With a display at hand the window must not open either.
                env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
                done = run(args, env=env)
                self.assertEqual(done.returncode, 2)
                self.assertEqual(done.stdout, b"")
                self.assertIn(b"zifferlinge: ", done.stderr)
                self.assertIn(b"--help", done.stderr)

    def test_output_that_cannot_be_written_fails(self):
        for args in (["--help"], ["--version"]):
            with self.subTest(args=args), open("/dev/full", "wb") as full:
                done = run(args, stdout=full)
                self.assertEqual(done.returncode, 1)
                self.assertIn(b"zifferlinge: cannot write the output", done.stderr)

    def test_without_a_display_it_says_so(self):
        cases = [(without_display(), b"neither DISPLAY nor WAYLAND_DISPLAY is set"),
                 (dict(without_display(), DISPLAY=":9876"), b":9876")]
        for env, reason in cases:
            with self.subTest(display=env.get("DISPLAY")):
                done = run([], env=env)
                self.assertEqual(done.returncode, 1)
                self.assertIn(b"zifferlinge: cannot open the window: there is no display", done.stderr)
                self.assertIn(reason, done.stderr)

    def test_qt_options_open_the_window(self):
        for args in (["-platform", "offscreen", "-style", "Fusion"], ["--platform", "offscreen", "--style=Fusion", "-reverse"]):
            with self.subTest(args=args):
                window = subprocess.Popen([PROGRAM, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                          env=without_display())
                deadline = time.monotonic() + 60
                while window.poll() is None and not catches_sigterm(window.pid) and time.monotonic() < deadline:
                    time.sleep(0.05)
                self.assertIsNone(window.poll(), window.stderr.read() if window.poll() is not None else "")
                window.send_signal(signal.SIGTERM)
                self.assertEqual(window.wait(timeout=20), 0)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main()
