"""The tables that scripts/bench prints. A figure beyond its bound is marked, and fails the run."""

import sys
from typing import NamedTuple

import measure
import shapes
from measure import call_cost, convert, film, film_length, in_parallel, net_cost

MEGABYTE = 1_000_000
MOST_GROWTH = 12  # for ten times the input
MOST_HOSTILITY = 10  # against an ordinary file of the same size

# Instructions a cue, (from SubRip, to SubRip), by the beginning of the format's name.
BUDGETS = [
    (("SubRip", "WebVTT", "Sub Station Alpha"), (20_000, 20_000)),
    (("Timed Text 1.0",), (30_000, 60_000)),
    (("DVD_SCC", "EBU STL"), (60_000, 60_000)),
    (("iTunes", "Netflix", "SMPTE-TT", "TT 2006", "Flash", "YT "), (60_000, 60_000)),
    (("Final Cut Pro Xml",), (1_000_000, 1_000_000)),
    (("D-Cine", "Belle Nuit", "Final Cut"), (80_000, 80_000)),
    (("",), (40_000, 40_000)),
]

misses = []


def judged(figure, bound, layout):
    if figure > bound:
        misses.append(figure)
    return format(figure, layout) + ("!" if figure > bound else " ")


def directions(name):
    return [("SubRip", name), (name, "SubRip")]


def format_table(names):
    def cost_a_cue(job):
        cues, (source, target) = job
        return net_cost(film(cues, source), source, target) // (cues - 1)

    jobs = [(film_length(), pair) for name in names for pair in directions(name)]
    costs = dict(zip(jobs, in_parallel(cost_a_cue, jobs)))
    columns = f"{'instr./cue':>12} {'budget':>10}{'MB/s':>7}{'peak MB':>9}"
    print(f"{'':22}{'from SubRip':>39}{'to SubRip':>39}\n{'format':22}{columns}{columns}")
    for name in names:
        cues = film_length()
        budgets = next(budgets for starts, budgets in BUDGETS if name.startswith(starts))
        row = f"{name:22}"
        for (source, target), budget in zip(directions(name), budgets):
            seconds, peak = measure.seconds_and_megabytes(film(cues, source), target)
            speed = film(cues, source).stat().st_size / MEGABYTE / seconds
            cost = judged(costs[cues, (source, target)], budget, "12,")
            row += f"{cost}{budget:10,}{speed:7.0f}{peak:9.0f}"
        print(row)


def process_table():
    for source, target in directions("WebVTT"):
        start_up = judged(convert(film(1, source), target).instructions, 15_000_000, ",")
        peak = judged(measure.seconds_and_megabytes(film(100_000, source), target)[1], 150, ".0f")
        print(f"{source} to {target}: {start_up}instructions to start and convert one cue, "
              f"{peak}MB at the peak of 100,000 cues")


def frame_table():
    def per_call(count, call):
        return (count("frame", call, "2000") - count("frame", call, "1000")) // 1000

    print(f"{'call':26}{'instructions':>13} {'budget':>8}{'allocations':>13}")
    for row in measure.probe("frames").decode().splitlines():
        call, budget, heap_budget = row.split()
        cost = per_call(lambda *words: measure.instructions(*words)[0], call)
        heap = per_call(measure.allocations, call)
        print(f"{call:26}{judged(cost, int(budget), '13,')}{int(budget):8,}"
              f"{judged(heap, int(heap_budget), '13')}")


def growth_table(names):
    def growth(name):
        few, many = film_length() // 10, film_length()
        return [net_cost(film(many, source), source, target) / net_cost(film(few, source), source, target)
                for source, target in directions(name)]

    print(f"{'ten times the cues':22}{'written':>9}{'read':>9}")
    for name, factors in zip(names, in_parallel(growth, names)):
        print(f"{name:23}" + "".join(judged(factor, MOST_GROWTH, "8.1f") for factor in factors))


class Hostility(NamedTuple):
    growth: float  # from the small file to the large one
    factor: float  # against an ordinary file of the large one's size
    conversion: str


def hostility(small, large, source_format, target):
    bytes_a_cue = film(1000, source_format).stat().st_size // 1000
    ordinary = film(min(MEGABYTE // bytes_a_cue, film_length()), source_format)
    ordinary_a_byte = call_cost(ordinary, target) / ordinary.stat().st_size
    cost = call_cost(large, target)
    return Hostility(cost / call_cost(small, target),
                     cost / (ordinary_a_byte * max(large.stat().st_size, MEGABYTE)),
                     f"{source_format} to {target}")


def through(files, source_format, target):
    """The hostility of writing the files in the target format, and of reading what was written."""
    written = [convert(file, target).output for file in files]
    read = [hostility(*written, target, "SubRip")] if all(written) else []
    return [hostility(*files, source_format, target), *read]


def start_shape(make, source_format, names):
    files = [measure.store("shape.xml", make(size).encode()) for size in (MEGABYTE // 10, MEGABYTE)]
    targets = names if convert(files[1], "SubRip").output else ["SubRip"]
    return in_parallel(lambda name: through(files, source_format, name), targets)


def print_shape(label, results):
    """The worst of each figure, and below them every conversion that is beyond a bound."""
    steepest = max(results, key=lambda result: result.growth)
    dearest = max(results, key=lambda result: result.factor)
    print(f"{label:30}{steepest.growth:8.1f}  {steepest.conversion:42}"
          f"{dearest.factor:10.1f}  {dearest.conversion}")
    for growth, factor, conversion in results:
        if growth > MOST_GROWTH or factor > MOST_HOSTILITY:
            print(f"{'':30}{judged(growth, MOST_GROWTH, '8.1f')} {conversion:42}"
                  f"{judged(factor, MOST_HOSTILITY, '10.1f')}")
    sys.stdout.flush()


def shape_table(names):
    print(f"{'shape':30}{'growth':>8}  {'worst in':42}{'x ordinary':>10}  worst in")
    started = [(label, start_shape(make, source_format, names))
               for label, source_format, make in shapes.cases()]
    for label, results in started:
        print_shape(label, sum(results, []))


def main(words):
    formats = measure.writable_formats()
    if not words:
        for table in (lambda: format_table(formats), process_table, frame_table):
            table()
            print()
    elif words == ["frames"]:
        frame_table()
    elif words[0] == "linear":
        growth_table(words[1:] or formats)
        print()
        shape_table(words[1:] or formats)
    else:
        format_table(words)
    return f"{len(misses)} figures, marked with '!', are beyond their bounds." if misses else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
