#!/usr/bin/python3
"""The command-line tool's row formats and its WAV output, read back with
Python's own csv, json and wave modules.

usage: cli_export_test.py PATH_TO_ZIFFERLINGE_CLI
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile
import unittest
import wave

CLI = None
# Numbers that bring every kind of word: units, teens, tens, hundreds, the
# big groups, and words with commas (English) and apostrophes (Klingon).
NUMBERS = ["1", "2", "11", "17", "21", "70", "99", "101", "999", "1000", "12345",
           "100000", "1000001", "12345678", "987654321", "999999999"]


def run(*args):
    done = subprocess.run([CLI, *args], capture_output=True, check=True)
    return done.stdout.decode("utf-8")


def positions():
    lines = run("languages").splitlines()[1:]
    return [line.split()[0] for line in lines]


def unescape_tsv(field):
    out, i = [], 0
    while i < len(field):
        if field[i] == "\\" and i + 1 < len(field):
            out.append({"t": "\t", "n": "\n", "r": "\r", "\\": "\\"}[field[i + 1]])
            i += 2
        else:
            out.append(field[i])
            i += 1
    return "".join(out)


def from_tsv(text):
    lines = text.split("\n")
    assert lines[0] == "number\twords" and lines[-1] == "", text[:80]
    rows = []
    for line in lines[1:-1]:
        number, words = line.split("\t")
        rows.append((int(number), unescape_tsv(words)))
    return rows


def from_csv(text):
    records = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    assert records[0] == ["number", "words"], records[0]
    return [(int(number), words) for number, words in records[1:]]


def from_json(text):
    return [(o["number"], o["words"]) for o in json.loads(text)]


def from_jsonl(text):
    assert text.endswith("\n") or text == ""
    return [(o["number"], o["words"]) for o in map(json.loads, text.splitlines())]


def from_text(text):
    return [(int(line.split("\t", 1)[0]), line.split("\t", 1)[1]) for line in text.splitlines()]


READERS = {"csv": from_csv, "json": from_json, "jsonl": from_jsonl, "text": from_text}


class Formats(unittest.TestCase):
    def test_every_format_reads_back_to_the_tsv_rows_in_every_language(self):
        for position in positions():
            for command in (["spell", position, *NUMBERS], ["list", position, "995", "1010"]):
                reference = from_tsv(run(command[0], "--format", "tsv", *command[1:]))
                self.assertGreater(len(reference), 10)
                self.assertTrue(all(words for _, words in reference), command)
                for name, reader in READERS.items():
                    with self.subTest(command=command, format=name):
                        self.assertEqual(reader(run(command[0], "--format", name, *command[1:])), reference)

    def test_plain_output_is_the_text_format(self):
        self.assertEqual(run("spell", "en", *NUMBERS), run("spell", "--format", "text", "en", *NUMBERS))

    def test_an_empty_listing_is_still_valid(self):
        # Numbers from standard input: none at all.
        for name in ("json", "jsonl", "csv"):
            done = subprocess.run([CLI, "spell", "--format", name, "de"], input=b"", capture_output=True, check=True)
            self.assertEqual(READERS[name](done.stdout.decode()), [])

    def test_bad_format_requests_are_refused(self):
        for args in (["--format", "xml", "de", "1"], ["--format"], ["--bytes", "--format", "json", "ru", "1"]):
            done = subprocess.run([CLI, "spell", *args], capture_output=True)
            self.assertEqual(done.returncode, 2, args)
            self.assertEqual(done.stdout, b"", args)


class Say(unittest.TestCase):
    def frames(self, path):
        with wave.open(path, "rb") as w:
            self.assertEqual((w.getnchannels(), w.getsampwidth(), w.getcomptype()), (1, 2, "NONE"))
            self.assertGreaterEqual(w.getframerate(), 8000)
            data = w.readframes(w.getnframes())
            self.assertEqual(len(data), 2 * w.getnframes())
            samples = memoryview(data).cast("h")
            self.assertGreater(max(abs(s) for s in samples), 1000)  # audible, not silence
            return w.getnframes()

    def test_say_writes_a_wav_file_that_grows_with_the_words(self):
        with tempfile.TemporaryDirectory() as tmp:
            for language in ("de", "ja", "tlh", "hsb"):
                short, long = os.path.join(tmp, "short.wav"), os.path.join(tmp, "long.wav")
                run("say", language, "2", "-o", short)
                run("say", language, "987654321", "-o", long)
                self.assertGreater(self.frames(long), 3 * self.frames(short), language)

    def test_say_refuses_bad_input_and_writes_nothing(self):
        with tempfile.TemporaryDirectory() as tmp:
            target = os.path.join(tmp, "x.wav")
            for args, status in ((["xx", "1"], 2), (["de", "zwei"], 2), (["de"], 2), (["de", "1", "-o"], 2),
                                 (["de", "1", "-o", os.path.join(tmp, "no", "dir.wav")], 1)):
                done = subprocess.run([CLI, "say", *args] + ([] if "-o" in args else ["-o", target]),
                                      capture_output=True)
                self.assertEqual(done.returncode, status, args)
                self.assertIn(b"zifferlinge-cli:", done.stderr)
            self.assertEqual(os.listdir(tmp), [])


if __name__ == "__main__":
    CLI = sys.argv.pop(1)
    unittest.main()
