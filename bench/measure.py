"""Counts what conversions cost. Instructions are counted with valgrind, so they do not depend on
the machine or its load; only MB/s does."""

import functools
import os
import pathlib
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from typing import NamedTuple

PROBE = os.environ["MIVO_PROBE"]
_scratch = tempfile.TemporaryDirectory(prefix="mivo-bench-")
_pool = ThreadPoolExecutor(os.cpu_count())


class Run(NamedTuple):
    instructions: int
    output: pathlib.Path | None  # None unless the conversion gave result 0


def in_parallel(function, items):
    """Starts all the calls at once, and yields their results in order."""
    return _pool.map(function, items)


def probe(*arguments):
    return subprocess.run([PROBE, *arguments], check=True, capture_output=True).stdout


def new_folder():
    return pathlib.Path(tempfile.mkdtemp(dir=_scratch.name))


def store(name, content):
    path = new_folder() / name
    path.write_bytes(content)
    return path


def instructions(*arguments):
    """What one run of the probe costs, from loading it to its exit, and its exit status."""
    with tempfile.NamedTemporaryFile("r") as profile:
        # Cachegrind counts what callgrind counts, in half the time.
        tool = ["valgrind", "--tool=cachegrind", "--cache-sim=no", "--read-inline-info=no",
                "--vgdb=no", f"--cachegrind-out-file={profile.name}"]
        status = subprocess.run([*tool, PROBE, *arguments], capture_output=True).returncode
        if status not in (0, 1, 2):
            raise RuntimeError(f"mivo_probe {arguments} ended with {status}")
        summary = next(line for line in profile if line.startswith("summary:"))
    return int(summary.split()[1]), status


def allocations(*arguments):
    report = subprocess.run(["valgrind", PROBE, *arguments], capture_output=True, text=True).stderr
    return int(report.split("total heap usage:")[1].split()[0].replace(",", ""))


@functools.cache
def convert(source, target):
    folder = new_folder()
    count, status = instructions("convert", source, target, folder / "out")
    return Run(count, next(folder.iterdir()) if status == 0 else None)


@functools.cache
def film(cues, format="SubRip"):
    """The ordinary film of that many cues, in that format."""
    if format == "SubRip":
        return store("film.srt", probe("film", str(cues), os.environ.get("FILM", "english")))
    folder = new_folder()
    probe("convert", film(cues), format, folder / "film")
    return next(folder.iterdir())


def net_cost(source, source_format, target):
    """What a conversion costs beyond that of a single cue between the same formats."""
    return convert(source, target).instructions - convert(film(1, source_format), target).instructions


@functools.cache
def start_up_cost():
    return instructions("formats")[0]


def call_cost(source, target):
    """What a conversion costs beyond starting the process, which would flatter a small file."""
    return convert(source, target).instructions - start_up_cost()


def seconds_and_megabytes(source, target):
    """The best time of three processes that make the conversion, and their peak memory."""
    command = ["time", "--format=%M", PROBE, "convert", source, target, new_folder() / "out"]
    times = []
    for _ in range(3):
        start = time.perf_counter()
        kilobytes = subprocess.run(command, check=True, capture_output=True).stderr
        times.append(time.perf_counter() - start)
    return min(times), int(kilobytes) * 1024 / 1e6


def writable_formats():
    names = probe("formats").decode().splitlines()
    return [name for name in names if name not in ("CapMaker Plus", "Cheetah Caption")]


def film_length():
    """The cues of a measured film."""
    return int(os.environ.get("CUES", 10_000))
