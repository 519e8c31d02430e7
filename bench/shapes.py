"""Inputs that make a careless reader or writer quadratic. Each gives a text of about `size`."""

import json

_TTML = '<tt xmlns="http://www.w3.org/ns/ttml"><head/><body>{}</body></tt>'
_ONE_CUE = _TTML.format("<div><p>x</p></div>")
_DEEPEST = 90  # tinyxml2 refuses a document of a hundred levels


def _repeated(unit):
    return lambda size: unit * (size // len(unit))


_words = _repeated("word ")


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


def _ssa_override_tags(size):
    """One event whose text is block after block of tags, some with arguments that hold tags."""
    head = "[Events]\nDialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,"
    return head + _repeated(r"{\i1\c&HFF&\t(0,5,\b1)}x{\r\p1}m 0 0{\p0}\h")(size)


def _one_start(size):
    return _rows(size, lambda i: f"{i + 1}\n00:00:01,000 --> 00:00:02,000\nSome plain words here\n\n")


def _own_languages(size):
    div = '<div xml:lang="x{0}"><p begin="{0}s" dur="1s">Some plain words</p></div>\n'.format
    return _TTML.format(_rows(size, div))


def _nested_spans(size):
    depth = size // len("<span></span>")
    return _TTML.format('<div><p begin="1s">' + "<span>" * depth + "x" + "</span>" * depth + "</p></div>")


def _seq_spans(size):
    """A paragraph that shows its words one at a time, each for a millisecond."""
    return _TTML.format('<div><p begin="0s" timeContainer="seq">'
                        + _repeated('<span dur="1ms">word </span>')(size) + "</p></div>")


def _seq_divs(size):
    return _TTML.format('<div timeContainer="seq">'
                        + _repeated('<p dur="1s">Some plain words</p>')(size) + "</div>")


def _timed_spans(size):
    """Paragraphs without times of their own, each lasting as the span that it holds."""
    span = '<p><span begin="{0}s" dur="1s">Some plain words</span> and more</p>\n'.format
    return _TTML.format("<div>" + _rows(size, span) + "</div>")


def _timed_nested_spans(size):
    """Spans as deep as a document may go, each beginning a millisecond after the one around it."""
    return _TTML.format('<div><p begin="0s" end="99999s">'
                        + _nested('<span begin="1ms">', _words(size), "</span>") + "</p></div>")


def _brief_blanks(size):
    """Words that always show, each followed by a blank that shows for its own millisecond."""
    return _TTML.format('<div><p begin="0s" end="99999s">'
                        + _rows(size, 'word <span begin="{}ms" dur="1ms"> </span>'.format) + "</p></div>")


def _nested_tags(size):
    opening, closing = '<i><b><font color="red">x', "</font></b></i>"
    depth = size // len(opening + closing)
    return opening * depth + closing * depth


def _colourless_fonts(size):
    """Coloured font tags deep inside ones without a colour, whose closing looks for the colour around."""
    outer, coloured = "<font></font>", '<font color="red">x</font>'
    depth = size // 2 // len(outer)
    return "<font>" * depth + coloured * (size // 2 // len(coloured)) + "</font>" * depth


def _attributes(size):
    return _TTML.format("<div><p" + _rows(size, ' a{}="1"'.format) + ">x</p></div>")


def _comments(size):
    return _repeated("<!---->")(size) + _ONE_CUE


def _nested(opening, content, closing):
    depth = _DEEPEST // opening.count("<")
    return opening * depth + content + closing * depth


def _deep_head(size):
    return _ONE_CUE.replace("<head/>", f"<head>{_nested('<a>', _repeated('<b/>')(size), '</a>')}</head>")


def _style_chain(size):
    styles = _rows(size, lambda i: f'<style xml:id="s{i}" style="s{i + 1}"/>')
    head = f"<head><styling>{styles}</styling></head>"
    return _TTML.replace("<head/>", head).format('<div><p begin="1s" style="s0">x</p></div>')


def _lyric_words(size):
    """One line of lyrics as deep as a document may go, in a body in no namespace, each word timed."""
    root = ('<tt xmlns="http://www.w3.org/ns/ttml" xmlns:itunes="http://music.apple.com/lyric-ttml-internal">'
            '<head/><body><div xmlns="">{}</div></body></tt>')
    words = _rows(size, '<span begin="{0}.250" end="{0}.500">word</span> '.format)
    return root.format('<p begin="0.000" end="1:00:00.000">' + _nested('<span xmlns="">', words, "</span>") + "</p>")


def _nested_subtitles(size):
    opening = '<Subtitle TimeIn="0:0:1:0" TimeOut="0:0:2:0">'
    return f"<DCSubtitle>{_nested(opening, f'<Text>{_words(size)}</Text>', '</Subtitle>')}</DCSubtitle>"


def _nested_titles(size):
    return f"<fcpxml><gap>{_nested('<title>', f'<text>{_words(size)}</text>', '</title>')}</gap></fcpxml>"


# name: (the format whose ordinary files it is compared with as a whole file, the shape)
SHAPES = {
    "endless line": ("SubRip", _words),
    "endless word": ("SubRip", _repeated("x")),
    "only <": ("SubRip", _repeated("<")),
    "only {": ("SubRip", _repeated("{")),
    "only <i>": ("SubRip", _repeated("<i>")),
    "only line breaks": ("SubRip", _repeated("\n")),
    "SSA styles": ("Sub Station Alpha", _ssa_styles),
    "SSA override tags": ("Sub Station Alpha", _ssa_override_tags),
    "one start": ("SubRip", _one_start),
    "own languages": ("Timed Text 1.0", _own_languages),
    "nested elements": ("Timed Text 1.0", _nested_spans),
    "seq spans": ("Timed Text 1.0", _seq_spans),
    "seq divs": ("Timed Text 1.0", _seq_divs),
    "untimed paragraphs": ("Timed Text 1.0", _timed_spans),
    "nested tags": ("SubRip", _nested_tags),
    "colourless fonts": ("SubRip", _colourless_fonts),
    "attributes": ("Timed Text 1.0", _attributes),
    "one-letter lines": ("SubRip", _repeated("a\n")),
}

# These aim at one reader, and are only tried as a whole file.
FILE_SHAPES = {
    "only arrows": ("SubRip", _repeated("-->\n")),
    "XML comments": ("Timed Text 1.0", _comments),
    "deep head": ("Timed Text 1.0", _deep_head),
    "style chain": ("Timed Text 1.0", _style_chain),
    "timed nested spans": ("Timed Text 1.0", _timed_nested_spans),
    "brief blanks": ("Timed Text 1.0", _brief_blanks),
    "lyric words": ("Timed Text 1.0", _lyric_words),
    "nested subtitles": ("D-Cinema interop", _nested_subtitles),
    "nested titles": ("Final Cut Xml Gap", _nested_titles),
}

# The one format that can hold any text in a cue, blank lines included.
CUE_FORMAT = "JSON"


def as_cue(text):
    return json.dumps([{"start": 1, "end": 2, "text": f"a{text}z"}], separators=(",", ":"))


def cases():
    """(a label, the format of the ordinary files to compare with, what makes the file's text)"""
    for name, (own_format, make) in (SHAPES | FILE_SHAPES).items():
        yield f"{name}, as file", own_format, make
        if name in SHAPES:
            yield f"{name}, as cue", CUE_FORMAT, lambda size, make=make: as_cue(make(size))
