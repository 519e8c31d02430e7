"""Inputs that make a careless reader or writer quadratic. Each gives a text of about `size`."""

import json

_TTML = '<tt xmlns="http://www.w3.org/ns/ttml"><head/><body>{}</body></tt>'


def _repeated(unit):
    return lambda size: unit * (size // len(unit))


def _rows(size, row):
    """Rows numbered from 0, until they reach the size."""
    return "".join(row(i) for i in range(size // len(row(1000))))


def _ssa_styles(size):
    style = "Style: s{},Arial,20,16777215,65535,65535,0,0,0,1,2,1,2,10,10,10,0,1\n".format
    event = "Dialogue: Marked=0,0:00:01.00,0:00:02.00,s{},,0000,0000,0000,,Some plain words\n".format
    return (
        "[Script Info]\nScriptType: v4.00\n\n[V4 Styles]\nFormat: Name, Fontname, Fontsize, "
        "PrimaryColour, SecondaryColour, TertiaryColour, BackColour, Bold, Italic, BorderStyle, "
        "Outline, Shadow, Alignment, MarginL, MarginR, MarginV, AlphaLevel, Encoding\n"
        + _rows(size // 2, style)
        + "\n[Events]\nFormat: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, "
        "Effect, Text\n" + _rows(size // 2, event)
    )


def _one_start(size):
    return _rows(size, lambda i: f"{i + 1}\n00:00:01,000 --> 00:00:02,000\nSome plain words here\n\n")


def _own_languages(size):
    div = '<div xml:lang="x{0}"><p begin="{0}s" dur="1s">Some plain words</p></div>\n'.format
    return _TTML.format(_rows(size, div))


def _nested_spans(size):
    depth = size // len("<span></span>")
    return _TTML.format('<div><p begin="1s">' + "<span>" * depth + "x" + "</span>" * depth + "</p></div>")


def _nested_tags(size):
    opening, closing = '<i><b><font color="red">x', "</font></b></i>"
    depth = size // len(opening + closing)
    return opening * depth + closing * depth


def _attributes(size):
    return _TTML.format("<div><p" + _rows(size, ' a{}="1"'.format) + ">x</p></div>")


# name: (the format whose ordinary files it is compared with as a whole file, the shape)
SHAPES = {
    "endless line": ("SubRip", _repeated("word ")),
    "endless word": ("SubRip", _repeated("x")),
    "only <": ("SubRip", _repeated("<")),
    "only {": ("SubRip", _repeated("{")),
    "only <i>": ("SubRip", _repeated("<i>")),
    "only line breaks": ("SubRip", _repeated("\n")),
    "SSA styles": ("Sub Station Alpha", _ssa_styles),
    "one start": ("SubRip", _one_start),
    "own languages": ("Timed Text 1.0", _own_languages),
    "nested elements": ("Timed Text 1.0", _nested_spans),
    "nested tags": ("SubRip", _nested_tags),
    "attributes": ("Timed Text 1.0", _attributes),
}

# The one format that can hold any text in a cue, blank lines included.
CUE_FORMAT = "JSON"


def as_cue(text):
    return json.dumps([{"start": 1, "end": 2, "text": f"a{text}z"}], separators=(",", ":"))
