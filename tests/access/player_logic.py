"""What the Orca test's player knows and how it reasons, without Orca: the
squares around a square, the words of the board's answers read back into
faces and places, and the deduction that tells which covered squares the
numbers prove safe or mined. A field is played only when this deduction
wins it from its first opened squares without a guess (solvable()).

Faces are kept as the player hears them: COVERED, FLAG, QUESTION, MINE,
or the opened square's number, 0 ("leer") to 8."""

import re

COVERED, FLAG, QUESTION, MINE = "verdeckt", "Fahne", "Fragezeichen", "Mine"
FACE_WORDS = {COVERED: COVERED, FLAG: FLAG, QUESTION: QUESTION, MINE: MINE, "leer": 0,
              **{str(n): n for n in range(1, 9)}}

# The neighbours' directions in the order the board says them: clockwise
# from the top left, as (row, column) steps.
DIRECTIONS = [("oben links", (-1, -1)), ("oben", (-1, 0)), ("oben rechts", (-1, 1)),
              ("rechts", (0, 1)), ("unten rechts", (1, 1)), ("unten", (1, 0)),
              ("unten links", (1, -1)), ("links", (0, -1))]
STEP_OF = dict(DIRECTIONS)


class Unheard(ValueError):
    """An answer that does not say what the player asked for."""


def around(square, rows, columns):
    """The squares next to square (row, column from 1) on the field, in the
    board's order."""
    row, column = square
    return [(row + dr, column + dc) for _, (dr, dc) in DIRECTIONS
            if 1 <= row + dr <= rows and 1 <= column + dc <= columns]


def bare(text):
    """An utterance without Orca's word for a notification and the closing
    full stop."""
    text = text.strip()
    if text.startswith("Benachrichtigung "):
        text = text[len("Benachrichtigung "):]
    return text.rstrip(".").strip()


def face_of(text):
    """The face an utterance begins with ("verdeckt", "1, Zeile 5, ..."),
    or None."""
    head = bare(text).split(",")[0].strip()
    return FACE_WORDS.get(head)


def face_in(texts):
    """The first face said in the utterances; None if there is none."""
    for text in texts:
        face = face_of(text)
        if face is not None:
            return face
    return None


POSITION = re.compile(r"Zeile (\d+), Spalte (\d+)")


def position_in(texts):
    """The square of the first "Zeile R, Spalte C" said, or None."""
    for text in texts:
        found = POSITION.search(text)
        if found:
            return int(found.group(1)), int(found.group(2))
    return None


STATUS = re.compile(r"Finden: (\d+), Bomben: (\d+), Feld: (\d+) mal (\d+)")


def status_in(texts):
    """(mines to find, mines, columns, rows) from the status key's answer."""
    for text in texts:
        found = STATUS.search(text)
        if found:
            return tuple(int(n) for n in found.groups())
    return None


SUMMARY = re.compile(r"(Zeile|Spalte) (\d+): (\d+) verdeckt, (\d+) (?:Fahne|Fahnen)")


def summary_in(texts, kind):
    """(number, covered, flags) from a row's ("Zeile") or a column's
    ("Spalte") summary, or None."""
    for text in texts:
        found = SUMMARY.search(text)
        if found and found.group(1) == kind:
            return tuple(int(n) for n in found.groups()[1:])
    return None


NEIGHBOURS = re.compile(r"^(?P<count>[^:]*): (?P<list>.*)$")
COUNT_PART = re.compile(r"^(\d+) (verdeckt|Fahne|Fahnen)$")


def neighbours_in(text, square, rows, columns):
    """The faces of the squares around square from the neighbours' answer
    ("3 verdeckt, 1 Fahne: oben links verdeckt, oben 1, ..."), as
    {square: face}. Refused (Unheard) when the answer is not of that form,
    leaves out a square on the field, names one off it, says the squares out
    of order, or its count disagrees with the squares it lists."""
    found = NEIGHBOURS.match(bare(text))
    if not found:
        raise Unheard(f"no neighbours' answer: {text!r}")
    count = {COVERED: 0, FLAG: 0}
    if found.group("count") != "keine verdeckt":
        for part in found.group("count").split(", "):
            number = COUNT_PART.match(part)
            if not number:
                raise Unheard(f"a count that is not one: {part!r} in {text!r}")
            count[COVERED if number.group(2) == COVERED else FLAG] = int(number.group(1))
    faces = {}
    order = [name for name, _ in DIRECTIONS]
    last = -1
    for part in found.group("list").split(", "):
        name = next((n for n in sorted(order, key=len, reverse=True)
                     if part.startswith(n + " ")), None)
        face = FACE_WORDS.get(part[len(name) + 1:]) if name else None
        if name is None or face is None:
            raise Unheard(f"no direction and face: {part!r} in {text!r}")
        if order.index(name) <= last:
            raise Unheard(f"{name!r} out of the clockwise order in {text!r}")
        last = order.index(name)
        dr, dc = STEP_OF[name]
        faces[(square[0] + dr, square[1] + dc)] = face
    expected = set(around(square, rows, columns))
    if set(faces) != expected:
        raise Unheard(f"the squares said {sorted(faces)} are not those around {square} on a "
                      f"{columns} x {rows} field ({sorted(expected)}): {text!r}")
    heard = {COVERED: sum(f == COVERED for f in faces.values()),
             FLAG: sum(f == FLAG for f in faces.values())}
    if heard != count:
        raise Unheard(f"the count {count} disagrees with the squares listed {heard}: {text!r}")
    return faces


def deduce(faces, rows, columns, mines):
    """The covered squares that what is known proves safe and those it
    proves mined: every way of laying the mines left that agrees with each
    number and with the mine count is tried (the flags taken as mines).
    faces holds every square's face; a question mark counts as covered.
    Raises ValueError when no way agrees (what is known contradicts
    itself)."""
    def hidden(square):
        return faces[square] in (COVERED, QUESTION)
    covered = [s for s in sorted(faces) if hidden(s)]
    left = mines - sum(f == FLAG for f in faces.values())
    constraints = []
    for square, face in faces.items():
        if not isinstance(face, int):
            continue
        near = around(square, rows, columns)
        unknown = [n for n in near if hidden(n)]
        need = face - sum(faces[n] == FLAG for n in near)
        if need < 0 or need > len(unknown):
            raise ValueError(f"{square} says {face}, which its neighbours cannot hold")
        if unknown:
            constraints.append((unknown, need))
    frontier = sorted({n for unknown, _ in constraints for n in unknown})
    inner = [s for s in covered if s not in set(frontier)]
    # The frontier falls apart into groups that share no number; each is
    # laid out on its own, by how many mines it holds.
    groups = []
    for unknown, _ in constraints:
        joined = [g for g in groups if g & set(unknown)]
        for g in joined:
            groups.remove(g)
        groups.append(set(unknown).union(*joined))
    layouts = [group_layouts(sorted(g), constraints) for g in groups]
    # Which totals the other groups can make, for each group.
    feasible = []  # per group: the mine counts that fit with the rest
    totals = set()
    for index in range(len(layouts)):
        others = {0}
        for other, layout in enumerate(layouts):
            if other != index:
                others = {a + b for a in others for b in layout}
        fits = {k for k in layouts[index]
                if any(0 <= left - k - rest <= len(inner) for rest in others)}
        feasible.append(fits)
    every = {0}
    for layout in layouts:
        every = {a + b for a in every for b in layout}
    inner_counts = {left - t for t in every if 0 <= left - t <= len(inner)}
    if not inner_counts or any(not fits for fits in feasible):
        raise ValueError("no way of laying the mines agrees with what is known")
    safe, mined = set(), set()
    for layout, fits in zip(layouts, feasible):
        ever_mined = set().union(*(layout[k][0] for k in fits))
        ever_safe = set().union(*(layout[k][1] for k in fits))
        group = set().union(*(layout[k][0] | layout[k][1] for k in fits))
        safe |= group - ever_mined
        mined |= group - ever_safe
    if inner_counts == {0}:
        safe |= set(inner)
    if inner and inner_counts == {len(inner)}:
        mined |= set(inner)
    return safe, mined


def group_layouts(group, constraints):
    """Every way of laying mines on the group's squares that agrees with
    the numbers touching them: {mine count: (squares ever mined, squares
    ever safe)}."""
    members = set(group)
    mine = [(unknown, need) for unknown, need in constraints if members & set(unknown)]
    touching = {s: [c for c in mine if s in c[0]] for s in group}
    # Squares in the order the numbers join them, so that each number is
    # decided soon.
    order, seen = [], set()
    for unknown, _ in mine:
        for s in unknown:
            if s not in seen:
                seen.add(s)
                order.append(s)
    laid, found = {}, {}

    def holds(constraint):
        unknown, need = constraint
        placed = sum(laid.get(s) == 1 for s in unknown)
        undecided = sum(s not in laid for s in unknown)
        return placed <= need <= placed + undecided

    def lay(index, placed):
        if index == len(order):
            ever_mined, ever_safe = found.setdefault(placed, (set(), set()))
            for s in order:
                (ever_mined if laid[s] else ever_safe).add(s)
            return
        square = order[index]
        for value in (0, 1):
            laid[square] = value
            if all(holds(c) for c in touching[square]):
                lay(index + 1, placed + value)
            del laid[square]

    lay(0, 0)
    return found


# A field: rows of "." (safe) and "*" (a mine); its first opened squares
# are those a flood from `start` opens.
def field_mines(rows_text):
    return {(r, c) for r, line in enumerate(rows_text, 1)
            for c, mark in enumerate(line, 1) if mark == "*"}


def count_of(square, mines, rows, columns):
    return sum(n in mines for n in around(square, rows, columns))


def flood(start, mines, rows, columns):
    """The squares opening start opens, as the game's flood does."""
    opened, todo = set(), [start]
    while todo:
        square = todo.pop()
        if square in opened:
            continue
        opened.add(square)
        if count_of(square, mines, rows, columns) == 0:
            todo.extend(n for n in around(square, rows, columns) if n not in opened)
    return opened


def solvable(rows_text, start):
    """Whether the deduction wins the field (every mine flagged) from the
    squares a flood from start opens, never opening a square it has not
    proved safe; (won, what stopped it)."""
    mines = field_mines(rows_text)
    rows, columns = len(rows_text), len(rows_text[0])
    if start in mines or count_of(start, mines, rows, columns) != 0:
        return False, f"the first square {start} is no empty square"
    faces = {(r, c): COVERED for r in range(1, rows + 1) for c in range(1, columns + 1)}
    for square in flood(start, mines, rows, columns):
        faces[square] = count_of(square, mines, rows, columns)
    while sum(f == FLAG for f in faces.values()) < len(mines):
        safe, mined = deduce(faces, rows, columns, len(mines))
        if not safe and not mined:
            left = sorted(s for s, f in faces.items() if f == COVERED)
            return False, f"a guess is needed among {len(left)} covered squares"
        for square in mined:
            faces[square] = FLAG
        for square in safe:
            if square in mines:
                return False, f"{square} was taken as safe and is a mine"
            for opened in flood(square, mines, rows, columns):
                if faces[opened] in (COVERED, QUESTION):
                    faces[opened] = count_of(opened, mines, rows, columns)
    return True, "won"
