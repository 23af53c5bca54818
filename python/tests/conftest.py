"""Runs the command-line tool, whose output the module's answers must equal."""

import os
import re
import subprocess

import pytest

CLI = os.environ.get("ZIFFERLINGE_CLI", "zifferlinge-cli")


def run_cli(*args, check=True):
    result = subprocess.run([CLI, *args], capture_output=True, check=check)
    return result


def cli_rows(*args):
    """The (numeral, words) rows that the tool writes, words as bytes."""
    out = run_cli(*args).stdout
    return [tuple(line.split(b"\t", 1)) for line in out.split(b"\n") if line]


@pytest.fixture(scope="session")
def cli_languages():
    """(position, caption, code, font, font size) of each language as the tool lists them."""
    lines = run_cli("languages").stdout.decode("utf-8").splitlines()[1:]
    pattern = re.compile(r"^\s*(\d+)  (.+?)\s+(\S+)\s+(\S+)\s+(\d+)$")
    found = [pattern.match(line).groups() for line in lines]
    return [(int(p), caption, code, font, int(size)) for p, caption, code, font, size in found]
