#!/usr/bin/env python3
"""Turns the game's description (docs-src/Beschreibung.md) into daten/Beschreibung.doc.

The document is RTF in a file named .doc, which common word processors open.
The source is a small subset of Markdown:

    # Title                 the document's title
    ## Heading              a section heading
    - item                  a bullet item (continued by lines indented by two blanks)
    text                    a paragraph; lines until the next blank line are joined
    **bold**                bold text inside a paragraph or item

Usage: tools/make-description.py [SOURCE [TARGET]]
Python 3 standard library only.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent

HEADER = (
    r"{\rtf1\ansi\ansicpg1252\deff0"
    r"{\fonttbl{\f0\fswiss\fcharset0 Arial;}}"
    r"{\colortbl;\red0\green0\blue160;\red40\green40\blue40;}"
    r"{\info{\title Trabolin}}"
    r"\paperw11906\paperh16838\margl1417\margr1417\margt1417\margb1134"
    "\n"
)
TITLE = r"\pard\sa120\qc\b\i\cf1\fs48 {text}\b0\i0\cf0\fs22\par" "\n"
SUBTITLE = r"\pard\sa360\qc\fs24 {text}\fs22\par" "\n"
HEADING = r"\pard\keepn\sb360\sa120\b\cf1\fs30 {text}\b0\cf0\fs22\par" "\n"
PARAGRAPH = r"\pard\sa120\sl276\slmult1\fs22 {text}\par" "\n"
BULLET = r"\pard\fi-284\li568\sa80\sl276\slmult1\fs22 \bullet\tab {text}\par" "\n"


def escape(text: str) -> str:
    """Plain text to RTF: control characters escaped, everything beyond
    ASCII as a code-page byte (\\'e4) or, outside Windows-1252, as Unicode
    (\\u8222?)."""
    out = []
    for ch in text:
        if ch in "\\{}":
            out.append("\\" + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            try:
                out.append("\\'%02x" % ch.encode("cp1252")[0])
            except UnicodeEncodeError:
                code = ord(ch)
                if code > 0xFFFF:
                    raise SystemExit(f"make-description: character {ch!r} is not supported")
                out.append("\\u%d?" % (code - 65536 if code > 32767 else code))
    return "".join(out)


def inline(text: str) -> str:
    """Escapes a line of text and turns **bold** into RTF bold."""
    parts = re.split(r"\*\*(.+?)\*\*", text)
    out = []
    for i, part in enumerate(parts):
        out.append("{\\b %s}" % escape(part) if i % 2 else escape(part))
    return "".join(out)


def blocks(source: str):
    """Yields (kind, text) for each title, heading, bullet and paragraph."""
    kind, lines = None, []

    def flush():
        nonlocal kind, lines
        if kind:
            yield kind, " ".join(line.strip() for line in lines)
        kind, lines = None, []

    for raw in source.splitlines():
        line = raw.rstrip()
        if not line:
            yield from flush()
        elif line.startswith("## "):
            yield from flush()
            yield "heading", line[3:]
        elif line.startswith("# "):
            yield from flush()
            yield "title", line[2:]
        elif line.startswith("- "):
            yield from flush()
            kind, lines = "bullet", [line[2:]]
        elif kind == "bullet" and line.startswith("  "):
            lines.append(line)
        elif kind == "bullet":
            yield from flush()
            kind, lines = "paragraph", [line]
        else:
            kind = kind or "paragraph"
            lines.append(line)
    yield from flush()


def convert(source: str) -> str:
    body = []
    after_title = False
    for kind, text in blocks(source):
        if kind == "title":
            body.append(TITLE.format(text=inline(text)))
            after_title = True
            continue
        if kind == "paragraph" and after_title:
            body.append(SUBTITLE.format(text=inline(text)))
        elif kind == "heading":
            body.append(HEADING.format(text=inline(text)))
        elif kind == "bullet":
            body.append(BULLET.format(text=inline(text)))
        else:
            body.append(PARAGRAPH.format(text=inline(text)))
        after_title = False
    return HEADER + "".join(body) + "}\n"


def check(rtf: str) -> None:
    """A small well-formedness check: 7-bit text, one outer group, braces
    balanced (escaped braces aside)."""
    if not rtf.isascii():
        raise SystemExit("make-description: the RTF contains non-ASCII characters")
    if not rtf.startswith("{\\rtf1"):
        raise SystemExit("make-description: the RTF does not start with {\\rtf1")
    depth = 0
    i = 0
    while i < len(rtf):
        ch = rtf[i]
        if ch == "\\":
            i += 2  # an escaped character or the first letter of a control word
            continue
        if ch == "{":
            depth += 1
        elif ch == "}":
            depth -= 1
            if depth < 0:
                raise SystemExit(f"make-description: unbalanced '}}' at offset {i}")
            if depth == 0 and rtf[i + 1:].strip():
                raise SystemExit(f"make-description: text after the document's end at offset {i}")
        i += 1
    if depth != 0:
        raise SystemExit(f"make-description: {depth} group(s) left open")


def main(argv):
    source = pathlib.Path(argv[1]) if len(argv) > 1 else ROOT / "docs-src" / "Beschreibung.md"
    target = pathlib.Path(argv[2]) if len(argv) > 2 else ROOT / "daten" / "Beschreibung.doc"
    rtf = convert(source.read_text(encoding="utf-8"))
    check(rtf)
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(rtf.encode("ascii"))
    print(f"{target}: {len(rtf)} bytes")


if __name__ == "__main__":
    main(sys.argv)
