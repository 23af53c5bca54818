#!/usr/bin/python3
"""zifferlinge-cli.exe under Wine against the Linux zifferlinge-cli: the
same standard output byte for byte, the same messages and exit statuses,
for every language over a sample of the 32-bit range, every --format, list
with its corrections, parse, identify, bad lines and usage errors; and one
answer per line for a co-process.

  cli_compare.py --windows EXE --linux EXE --run wine_run.sh"""
import argparse
import random
import select
import subprocess
import sys
import time

STEP = 60  # seconds one run may take


def sample():
    """Numbers across the signed 32-bit range: the edges, each power of ten
    and its neighbours, and a fixed random sample."""
    numbers = {-2**31, -2**31 + 1, -1, 0, 1, 2**31 - 1, 2**31 - 2, 999_999_999, 1_000_000_000}
    for p in range(10):
        for d in (-1, 0, 1):
            numbers.add(10**p + d)
            numbers.add(-(10**p) + d)
    rng = random.Random(25)
    numbers.update(rng.randint(-2**31, 2**31 - 1) for _ in range(600))
    numbers.update(rng.randint(1, 999_999_999) for _ in range(1200))
    numbers.update(rng.randint(1, 99_999) for _ in range(400))
    return ''.join(f'{n}\n' for n in sorted(numbers)).encode()


class Comparison:
    def __init__(self, args):
        self.args = args
        self.failures = []
        self.count = 0

    def run(self, program, words, stdin):
        command = [self.args.run, program, *words] if program.endswith('.exe') else [program, *words]
        done = subprocess.run(command, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=STEP)
        return done.returncode, done.stdout, done.stderr

    def same(self, words, stdin=b''):
        self.count += 1
        windows = self.run(self.args.windows, words, stdin)
        linux = list(self.run(self.args.linux, words, stdin))
        # The one line that differs: Windows offers no say.
        linux[2] = linux[2].replace(b'   or: zifferlinge-cli say LANGUAGE N [-o FILE.wav]\n', b'')
        for what, w, l in zip(('exit status', 'standard output', 'standard error'), windows, linux):
            if w != l:
                shown_w = w if isinstance(w, int) else w[:200]
                shown_l = l if isinstance(l, int) else l[:200]
                self.failures.append(f'{" ".join(words)}: {what}: Windows {shown_w!r}, Linux {shown_l!r}')
                return

    def co_process(self):
        """Each line is answered before the next is written."""
        self.count += 1
        p = subprocess.Popen([self.args.run, self.args.windows, 'spell', 'en'], stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE)
        try:
            for n in (1, 21, 999_999_999):
                p.stdin.write(f'{n}\n'.encode())
                p.stdin.flush()
                ready, _, _ = select.select([p.stdout], [], [], 20)
                if not ready:
                    self.failures.append(f'co-process: no answer to {n}')
                    return
                line = p.stdout.readline()
                if not line.startswith(f'{n}\t'.encode()) or not line.endswith(b'\n') or line.endswith(b'\r\n'):
                    self.failures.append(f'co-process: {line!r} for {n}')
                    return
        finally:
            p.stdin.close()
            p.wait(timeout=STEP)


def main():
    parser = argparse.ArgumentParser()
    for option in ('windows', 'linux', 'run'):
        parser.add_argument('--' + option, required=True)
    c = Comparison(parser.parse_args())
    started = time.time()
    numbers = sample()
    codes = subprocess.run([c.args.linux, 'languages', '--codes'], stdout=subprocess.PIPE,
                           check=True).stdout.decode().split()
    for code in codes:
        c.same(['spell', code], numbers)
        c.same(['spell', '--bytes', code], numbers)
    for fmt in ('text', 'tsv', 'csv', 'json', 'jsonl'):
        c.same(['list', '--format', fmt, 'el', '999999700', '999999999'])
        c.same(['spell', '--format', fmt, 'hsb', '--from', '-3', '--to', '40'])
    c.same(['spell', '--format', 'tsv', '--bytes', 'ru', '1', '21', '101'])
    for lower, upper in (('abc', '999999999'), (' 12', '$0E'), ('100', '200000'), ('$FFFFFFFF', ''), ('500', '200')):
        c.same(['list', 'de', lower, upper])
    c.same(['languages'])
    c.same(['languages', '--codes'])
    c.same(['--version'])
    # Words back to numbers, from arguments and from lines.
    c.same(['parse', 'de', 'drei', 'hundert', 'zw\u00f6lf'])
    c.same(['parse', 'ru', 'двадцать', 'один'])
    c.same(['identify', '\u03b5\u03bd\u03b1\u03c2'])
    c.same(['identify', 'twenty', 'one'])
    c.same(['parse', 'fr'], 'vingt et un\nquatre-vingts\nnichts\n\n  cent  \r\n'.encode())
    c.same(['parse', '--exact', 'ru'], subprocess.run([c.args.linux, 'spell', '--bytes', 'ru', '21', '5000'],
                                                      stdout=subprocess.PIPE).stdout.replace(b'21\t', b'').replace(b'5000\t', b''))
    c.same(['identify'], 'einundzwanzig\nzwanzig-eins\n\xff\xfe\n'.encode('latin-1'))
    # Bad lines and usage errors: the same messages and statuses.
    c.same(['spell', 'de'], b'\xef\xbb\xbf12\nabc\n99999999999\n  7  \r\n-0\n\n+5')
    c.same(['spell', 'de', '1', 'x', '3'])
    for words in (['frobnicate'], [], ['spell'], ['spell', 'xx', '1'], ['spell', 'de', '--from', '5', '--to', '1'],
                  ['spell', 'de', '--from', '1', '--from', '2', '--to', '3'], ['list', 'de', '1'],
                  ['spell', '--format', 'yaml', 'de', '1'], ['parse'], ['languages', '--nope']):
        c.same(words)
    c.co_process()

    help_text = c.run(c.args.windows, ['--help'], b'')[1].decode()
    c.count += 1
    if 'say        is not offered on Windows' not in help_text or 'FILE.wav' in help_text:
        c.failures.append('--help does not say that say is not offered')
    said = c.run(c.args.windows, ['say', 'de', '21'], b'')
    c.count += 1
    if said[0] != 2 or b'not offered on Windows' not in said[2]:
        c.failures.append(f'say: {said}')

    for failure in c.failures:
        print('FAILED:', failure)
    print(f'{c.count - len(c.failures)} passed, {len(c.failures)} failed ({time.time() - started:.1f} s)')
    return 1 if c.failures else 0


if __name__ == '__main__':
    sys.exit(main())
