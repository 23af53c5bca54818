#!/usr/bin/python3
"""The Windows window under Xvfb and Wine, driven with xdotool as a user
drives it and read from outside by its probe (zifferlinge-probe.exe).

  window_test.py --window zifferlinge-hooks.exe --probe zifferlinge-probe.exe
                 --cli LINUX-zifferlinge-cli --run wine_run.sh --fonts DIR --out DIR

Checks the rows against the command-line tool's `list`, the bounds'
corrections, the time label, the linked scrolling (wheel, arrows, page
area, thumb) and selection, Ctrl+C, the display fonts registered at the
first activation (drawn in the display font: a pixel check against the
same text drawn by the probe) and released at closing, and the error box of
a missing font resource: shown once for an activation however many the box
brings, and again once the window is left and come back to. Screenshots land
in --out."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

STEP = 30  # seconds any one program may take


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


class Session:
    """Xvfb with openbox for the frames and the keyboard focus."""

    def __init__(self, args):
        self.args = args
        # Wine's desktop stays on the display its first window had, so a
        # run of several tests gives them one display (build.sh does).
        self.xvfb = None
        self.display = os.environ.get('DISPLAY')
        if not self.display:
            self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', '1', '-screen', '0', '1280x800x24', '-nolisten', 'tcp'],
                                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            self.display = ':' + self.xvfb.stdout.readline().decode().strip()
        self.env = dict(os.environ, DISPLAY=self.display)
        self.openbox = subprocess.Popen(['openbox'], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = None
        time.sleep(0.5)

    def close(self):
        if self.window and self.window.poll() is None:
            self.window.kill()
        for p in (self.openbox, self.xvfb):
            if p:
                p.kill()
                p.wait()

    def start_window(self, **env):
        # Windows of the same Wine prefix are seen from every display: one
        # left over from elsewhere would be read in place of ours.
        check('no window' in self.probe('wait', '0'), 'a window of the program is already open in the prefix')
        self.window = subprocess.Popen([self.args.run, self.args.window], env=dict(self.env, **env),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        check('ok' in self.probe('wait', '60', timeout=90), 'the window did not appear')
        time.sleep(0.5)

    def wait_window_end(self):
        self.window.wait(timeout=STEP)

    def probe(self, *words, binary=False, timeout=STEP):
        out = subprocess.run([self.args.run, self.args.probe, *words], env=self.env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, timeout=timeout).stdout
        return out if binary else out.decode('utf-8', 'replace')

    def state(self):
        values = {}
        # Under Wine the probe's answer has once come back without the edits
        # (in some twenty runs): it is asked again.
        for _ in range(3):
            lines = self.probe('state').splitlines()
            if any(line.startswith('edit1 ') for line in lines):
                break
            time.sleep(0.5)
        for line in lines:
            key, _, value = line.partition(' ')
            values[key] = value
        for key in list(values):
            if key.startswith('edit') or key == 'label4':
                continue
            if re.fullmatch(r'-?\d+', values[key]):
                values[key] = int(values[key])
            elif re.fullmatch(r'-?\d+( -?\d+){3}', values[key]):
                values[key] = [int(v) for v in values[key].split()]
        return values

    def xdo(self, *words):
        subprocess.run(['xdotool', *[str(w) for w in words]], env=self.env, check=True, timeout=STEP)
        time.sleep(0.15)

    def screenshot(self, name):
        path = os.path.join(self.args.out, name)
        subprocess.run(['import', '-window', 'root', path], env=self.env, check=True, timeout=STEP)
        return path

    def activate(self):
        ids = subprocess.run(['xdotool', 'search', '--name', 'Zifferlinge in verschiedenen'], env=self.env,
                             stdout=subprocess.PIPE, timeout=STEP).stdout.split()
        check(ids, 'no X window of the form')
        self.xdo('windowactivate', '--sync', ids[0].decode())


def center(rect):
    return (rect[0] + rect[2]) // 2, (rect[1] + rect[3]) // 2


def cli_rows(args, code, lower, upper):
    out = subprocess.run([args.cli, 'list', '--bytes', code, lower, upper], stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL, timeout=STEP).stdout
    rows = [line.split(b'\t', 1) for line in out.split(b'\n') if line]
    return [r[0] for r in rows], [r[1] for r in rows]


def check_listings(s, args):
    # (language code, position, lower, upper, the edits afterwards)
    cases = [
        ('de', 0, '1', '200', ('1', '200')),
        ('ru', 13, 'abc', '999999999', ('1', '25000')),
        ('el', 5, ' 12', '$0E', (' 12', '$0E')),
        ('ja', 7, '500', '200', ('500', '200')),
        ('cs', 17, '100', '200000', ('100', '25099')),
        ('fr', 4, '999990000', '', ('999990000', '25000')),
        ('hu', 19, '999980000', '999999999', ('999980000', '999999999')),
    ]
    for code, position, lower, upper, edits in cases:
        s.probe('list', lower, upper, str(position))
        st = s.state()
        check((st['edit1'], st['edit2']) == edits, f'{code} {lower!r}..{upper!r}: edits {st["edit1"]!r}, {st["edit2"]!r}')
        numerals, words = cli_rows(args, code, lower, upper)
        check(st['count1'] == st['count2'] == len(numerals), f'{code}: {st["count1"]} rows, the tool {len(numerals)}')
        # Every row of a short listing, a sample of a long one (a row read
        # from another process costs two messages between processes).
        step = 1 if len(numerals) <= 2000 else 97
        for which, expected in (('2', numerals), ('1', words)):
            shown = s.probe('rows', which, '0', str(len(expected)), str(step), binary=True).split(b'\n')[:-1]
            check(shown == expected[::step], f'{code}: list {which} differs from the tool')
            last = s.probe('rows', which, str(len(expected) - 1), '1', '1', binary=True).split(b'\n')[:-1]
            check(last == expected[-1:], f'{code}: the last row of list {which} differs from the tool')
        check(st['top1'] == st['top2'] == 0 and st['sel1'] == st['sel2'] == -1, f'{code}: not at the top, unselected')
        check(re.fullmatch(r'\d+ ms', st['label4']), f'time label {st["label4"]!r}')
        # The label takes its caption's width.
        check(st['label4rect'][2] - st['label4rect'][0] < 80, 'time label too wide')


def check_scrolling(s):
    s.probe('list', '1', '3000', '7')  # words rows lower than numeral rows
    st = s.state()
    check(st['rowheight1'] != st['rowheight2'], 'rows of the same height')
    for wheel_in, name in ((1, 'words'), (2, 'numerals')):
        x, y = center(st[f'rect{wheel_in}'])
        before = s.state()[f'top{wheel_in}']
        s.xdo('mousemove', x, y, 'click', '--repeat', '3', '--delay', '60', '5')
        after = s.state()
        check(after[f'top{wheel_in}'] > before, f'the wheel did not scroll the {name} list')
        check(after['top1'] == after['top2'], f'wheel over the {name} list: tops {after["top1"]}, {after["top2"]}')
    s.xdo('mousemove', *center(st['rect1']), 'click', '4')
    after = s.state()
    check(after['top1'] == after['top2'], 'wheel up: tops differ')

    for which in ('2', '1'):
        bar = {}
        for line in s.probe('scrollbar', which).splitlines():
            key, _, value = line.partition(' ')
            bar[key] = [int(v) for v in value.split()[:4]]
        left, top, right, bottom = bar['bar']
        arrow = bar['arrow'][0]
        x = (left + right) // 2
        # The down arrow, the page area below the thumb, then the thumb dragged.
        for what, y in (('arrow', bottom - arrow // 2), ('page area', bottom - arrow - 4)):
            before = s.state()[f'top{which}']
            s.xdo('mousemove', x, y, 'click', '1')
            after = s.state()
            check(after[f'top{which}'] > before, f'list {which}: the {what} did not scroll')
            check(after['top1'] == after['top2'], f'list {which} {what}: tops {after["top1"]}, {after["top2"]}')
        s.xdo('mousemove', x, top + arrow // 2, 'click', '1')
        after = s.state()
        check(after['top1'] == after['top2'], f'list {which} up arrow: tops {after["top1"]}, {after["top2"]}')
        s.probe('list', '1', '3000', '7')  # both at the top again
        s.xdo('mousemove', x, top + arrow + 3, 'mousedown', '1')
        s.xdo('mousemove', x, top + arrow + 63)
        during = s.state()
        s.xdo('mouseup', '1')
        check(during[f'top{which}'] > 0, f'list {which}: dragging the thumb did not scroll')
        check(during['top1'] == during['top2'], f'list {which} thumb: tops {during["top1"]}, {during["top2"]} while dragging')
        after = s.state()
        check(after['top1'] == after['top2'], f'list {which} thumb released: tops differ')


def row_center(s, which, row):
    for line in s.probe('rowrect', which, str(row)).splitlines():
        if line.startswith('row '):
            return center([int(v) for v in line.split()[1:]])
    raise Failure(f'no rectangle of row {row} in list {which}')


def check_selection(s):
    s.probe('list', '1', '200', '7')
    for which, other in (('1', '2'), ('2', '1')):
        st = s.state()
        visible = st[f'clientheight{which}'] // st[f'rowheight{which}']
        row = visible - 2  # near the bottom of the list in use
        s.xdo('mousemove', *row_center(s, which, row), 'click', '1')
        after = s.state()
        check(after['sel1'] == after['sel2'] == row, f'click in list {which}: selections {after["sel1"]}, {after["sel2"]}')
        check(after[f'top{which}'] == st[f'top{which}'], f'a click scrolled list {which}')
        s.xdo('key', 'Down')
        after = s.state()
        check(after['sel1'] == after['sel2'] == row + 1, f'Down in list {which}: {after["sel1"]}, {after["sel2"]}')
        check(after[f'top{which}'] == st[f'top{which}'], f'Down scrolled list {which}')
        other_visible = after[f'clientheight{other}'] // after[f'rowheight{other}']
        check(after[f'top{other}'] <= row + 1 < after[f'top{other}'] + other_visible, f'list {other} does not show the row')
        # Ctrl+click on the selected row keeps it selected.
        s.xdo('keydown', 'ctrl')
        s.xdo('mousemove', *row_center(s, which, row + 1), 'click', '1')
        s.xdo('keyup', 'ctrl')
        after = s.state()
        check(after['sel1'] == after['sel2'] == row + 1, f'Ctrl+click emptied list {which}: {after["sel1"]}')
        s.xdo('key', 'ctrl+c')
        expected = f'{row + 2}\t'
        check(s.probe('clipboard').startswith(expected), f'Ctrl+C in list {which}: {s.probe("clipboard")!r}')

    # A click below the last row changes nothing.
    s.probe('list', '1', '5', '0')
    s.xdo('mousemove', *row_center(s, '1', 2), 'click', '1')
    rect = s.state()['rect1']
    s.xdo('mousemove', rect[0] + 40, rect[3] - 20, 'click', '1')
    after = s.state()
    check(after['sel1'] == after['sel2'] == 2, f'a click below the rows selected {after["sel1"]}')
    s.xdo('key', 'ctrl+c')
    check(s.probe('clipboard') == '3\tdrei', 'Ctrl+C')

    # After a listing nothing is selected; the first Down selects the first row.
    s.probe('list', '1', '50', '0')  # the button has the focus then
    s.xdo('key', 'Tab', 'Tab')
    check('focus 104' in s.probe('focus'), f'Tab from the button to the words list: {s.probe("focus")}')
    for row in (0, 1):
        s.xdo('key', 'Down')
        after = s.state()
        check(after['sel1'] == after['sel2'] == row, f'Down {row + 1}: selections {after["sel1"]}, {after["sel2"]}')


def read_pgm(path):
    data = open(path, 'rb').read()
    parts = data.split(b'\n', 3)
    width, height = (int(v) for v in parts[1].split())
    return width, height, parts[3]


def check_display_font(s, args, tmp):
    """The Japanese signs are drawn in NumJapan, not in a fallback face."""
    s.probe('list', '20000', '20000', '7')
    x0, y0, x1, y1 = [int(v) for v in s.probe('rowrect', '1', '0').split()[1:]]
    width, height = min(x1 - x0, 200), y1 - y0
    shot = os.path.join(tmp, 'row.pgm')
    s.xdo('mousemove', 5, 5)
    subprocess.run(['import', '-window', 'root', '-crop', f'{width}x{height}+{x0}+{y0}', '-colorspace', 'gray',
                    '-depth', '8', shot], env=s.env, check=True, timeout=STEP)
    words = s.probe('rows', '1', '0', '1', '1', binary=True).rstrip(b'\n').decode('latin-1')
    renders = {}
    for name, font, face in (('display', os.path.join(args.fonts, 'NumJapan.ttf'), 'NumJapan'),
                             ('fallback', '-', 'Verdana')):
        out = os.path.join(tmp, f'{name}.pgm')
        s.probe('render', font, face, '12', words, str(width), str(height), out)
        renders[name] = read_pgm(out)[2]
    seen = read_pgm(shot)[2]
    for name in ('row', 'display', 'fallback'):
        subprocess.run(['convert', os.path.join(tmp, name + '.pgm'), os.path.join(args.out, f'font-check-{name}.png')])

    def distance(drawn):
        # The mean difference a pixel, the rendering moved by up to 3
        # pixels either way to where it fits the row best.
        best = None
        for dy in range(-3, 4):
            for dx in range(-3, 4):
                total = count = 0
                for y in range(max(0, dy), min(height, height + dy)):
                    row, other = y * width, (y - dy) * width
                    for x in range(max(0, dx), min(width, width + dx)):
                        total += abs(seen[row + x] - drawn[other + x - dx])
                        count += 1
                mean = total / max(count, 1)
                best = mean if best is None else min(best, mean)
        return best

    near, far = distance(renders['display']), distance(renders['fallback'])
    check(len(seen) == len(renders['display']), 'the row and the rendering differ in size')
    check(near * 3 < far, f'the row is not drawn in NumJapan (difference {near:.2f}, to a fallback face {far:.2f})')


def read_log(path):
    return open(path).read().split('\n')[:-1] if os.path.exists(path) else []


def font_lines(lines):
    # The display fonts' calls, without the window's activation events.
    return [l for l in lines if l.split()[0] in ('add', 'remove', 'missing')]


def check_fonts_and_closing(s, log):
    lines = font_lines(read_log(log))
    adds = [l for l in lines if l.startswith('add ')]
    check([l.split()[1] for l in adds] == ['numcyril', 'numlatin', 'numgreek', 'numjapan'],
          f'registered at the first activation: {lines}')
    handles = [l.split()[-1] for l in adds]
    check(all(h != '0' for h in handles), f'a registration failed: {adds}')
    # Leaving the window and coming back registers nothing again.
    s.xdo('key', 'super')  # nothing of the window's
    ids = subprocess.run(['xdotool', 'search', '--name', 'Zifferlinge in verschiedenen'], env=s.env,
                         stdout=subprocess.PIPE, timeout=STEP).stdout.split()
    s.xdo('windowminimize', '--sync', ids[0].decode())
    time.sleep(0.5)
    s.activate()
    time.sleep(0.5)
    check(font_lines(read_log(log)) == lines, f'a later activation registered again: {read_log(log)}')
    check('closed' in s.probe('close'), 'the window did not close')
    s.wait_window_end()
    removes = [l.split()[1] for l in read_log(log) if l.startswith('remove ')]
    check(removes == handles, f'released {removes}, registered {handles}')


def wait_for_box(s):
    box = {}
    for _ in range(40):
        box = dict(l.partition(' ')[::2] for l in s.probe('box').splitlines())
        if 'title' in box:
            break
        time.sleep(0.25)
    return box


def close_boxes(s, log):
    # The error box, and any that a focus change of the window manager right
    # after it brings (it counts as leaving the window): OK until none is left.
    for _ in range(5):
        s.probe('boxok')
        for _ in range(40):  # on a busy machine Wine may take a moment
            if s.probe('box').strip() == 'none':
                break
            time.sleep(0.25)
        time.sleep(1)
        if s.probe('box').strip() == 'none':
            return
    raise Failure(f'the box keeps coming: {read_log(log)}')


def checks_wait_for_leaving(lines):
    # Whether every font check after an error box came only once the window
    # had been left after the box closed.
    box_closed = left = False
    for line in lines:
        if line == 'box closed':
            box_closed, left = True, False
        elif line == 'deactivated':
            left = box_closed
        elif line.startswith('missing '):
            if box_closed and not left:
                return False
            box_closed = False
    return True


def check_missing_resource(s, log):
    s.start_window(ZIFFERLINGE_FONT_LOG=log, ZIFFERLINGE_MISSING_RESOURCE='numgreek')
    box = wait_for_box(s)
    s.screenshot('win-missing-font.png')
    check(box.get('title') == 'Zifferlinge', f'error box title {box.get("title")!r}')
    check(box.get('text') == 'Resource numgreek not found.', f'error box text {box.get("text")!r}')
    check(box.get('ok') == '1', 'no OK button')
    close_boxes(s, log)
    # Neither the activation the box's closing brings nor another without the
    # window being left (as a window manager may send) runs the check again.
    s.probe('activation', 'active')
    time.sleep(1)
    if s.probe('box').strip() != 'none':
        close_boxes(s, log)
    lines = read_log(log)
    check([l.split()[1] for l in font_lines(lines)][:3] == ['numcyril', 'numlatin', 'numgreek'], f'log {lines}')
    check(checks_wait_for_leaving(lines), f'the check ran again without the window being left: {lines}')
    # Left and come back to, the window tries again.
    tries = len([l for l in lines if l.startswith('missing ')])
    s.probe('activation', 'inactive')
    s.probe('activation', 'active')
    check('title' in wait_for_box(s), 'no box when the window was come back to')
    check(len([l for l in read_log(log) if l.startswith('missing ')]) > tries, f'not tried again: {read_log(log)}')
    close_boxes(s, log)
    check(checks_wait_for_leaving(read_log(log)), f'the check ran again without the window being left: {read_log(log)}')
    check('closed' in s.probe('close'), 'the window did not close')
    s.wait_window_end()
    removes = [l for l in read_log(log) if l.startswith('remove ')]
    check(len(removes) == 2, f'released {removes}')


def main():
    parser = argparse.ArgumentParser()
    for option in ('window', 'probe', 'cli', 'run', 'fonts', 'out'):
        parser.add_argument('--' + option, required=True)
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    tmp = tempfile.mkdtemp()
    s = Session(args)
    failures = []
    try:
        log = os.path.join(tmp, 'fonts.log')
        s.start_window(ZIFFERLINGE_FONT_LOG=log)
        s.activate()
        for name, step in (('listings', lambda: check_listings(s, args)), ('scrolling', lambda: check_scrolling(s)),
                           ('selection', lambda: check_selection(s)),
                           ('display font', lambda: check_display_font(s, args, tmp)),
                           ('fonts and closing', lambda: check_fonts_and_closing(s, log)),
                           ('missing resource', lambda: check_missing_resource(s, os.path.join(tmp, 'missing.log')))):
            try:
                step()
                print(f'ok: {name}')
            except (Failure, subprocess.TimeoutExpired, KeyError, ValueError, IndexError) as e:
                s.screenshot(f'win-failed-{name.replace(" ", "-")}.png')
                failures.append(f'{name}: {e}')
                print(f'FAILED: {name}: {e}')
    finally:
        s.close()
        shutil.rmtree(tmp, ignore_errors=True)
    print(f'{6 - len(failures)} passed, {len(failures)} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
