"""A player who knows nothing but what Orca says wins a field by ear.

Started by orca-test.sh --player, with Orca reading cells (Orca+F11, as
the README tells players). The field (FIELD below, 8 x 8 with 10 mines) is
loaded from a saved game whose first squares are open; before it is used,
the deduction of player_logic.py must win it from there without a guess.
The player learns the field's size and its mines from the status key (I),
the faces from what Orca says after each key, flags what the numbers prove
(F) and opens what they prove safe (Space). It plays the field twice:

  cursor keys   with the keys the board had before its reading tools: the
                arrow keys alone, reading each square as it is reached and
                walking the eight neighbours of a square to learn them;
  tools         with the board's reading tools: the row's summary (Z),
                which tells a row all covered at once, the neighbours (U),
                the position (K) and the jump to the next covered square
                (Ctrl+arrows).

Each play must end in the solved field's message, and the game file the
ascending game writes then must hold the next level. For each play the
keys pressed, the words Orca said per key and the time from a key to
Orca's first word (median and slowest) are reported; so is, on a 250 x 250
field, the time from each tool's key to Orca's first word. Times are
reported, never checked.

    orca-player.py --self-check
plays the same player against a game simulated here, which speaks the
board's words; checks that it wins, that it refuses an answer that
contradicts itself, and that the field check refuses a field that needs a
guess. Needs no Orca."""

import argparse
import importlib.util
import os
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# Nothing is written beside the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, HERE)
import player_logic as logic  # noqa: E402
from player_logic import COVERED, FLAG, MINE, QUESTION, Unheard  # noqa: E402

# The field: 8 x 8, 10 mines, opened from the empty square in row 8,
# column 1.
FIELD = ("...**.*.",
         ".*......",
         "........",
         ".*......",
         "..*.....",
         ".*......",
         "....*...",
         "....*..*")
FIELD_START = (8, 1)
# A field the check must refuse: its two covered squares of the top row
# hold one mine, and nothing tells which.
NEEDS_A_GUESS = ("*.",
                 "..",
                 "..")
NEEDS_A_GUESS_START = (3, 1)

ARROWS = {(-1, 0): "Up", (1, 0): "Down", (0, -1): "Left", (0, 1): "Right"}
SOLVED = "Gel\u00f6st"


class Lost(Exception):
    """The player cannot go on: what it heard contradicts what it knows,
    the game did not answer as it must, or a guess would be needed."""


# ---------------------------------------------------------------------------
# The player

class Player:
    """Plays a field through `ears` (ears.ask(keys, enough, kind) presses
    the keys and gives back the utterances Orca said, once enough(texts)
    holds). tools: whether it may use the board's reading tools."""

    def __init__(self, ears, tools):
        self.ears = ears
        self.tools = tools
        self.rows = self.columns = self.mines = 0
        self.faces = {}
        self.at = None
        self.fresh = set()  # squares whose face was heard since the last flood

    # --- what the player hears -------------------------------------------
    def ask(self, keys, enough, kind):
        return self.ears.ask(keys, enough, kind)

    def learn(self, square, face, acted=False):
        """Takes a face heard for a square, once it agrees with what was
        heard before: an opened square never changes, nor does a flag; a
        covered square becomes a flag only by the player's F (acted), and is
        opened only by the player's Space on it (acted) or by a flood, which
        opens every square next to an empty one."""
        old = self.faces.get(square)
        beside_empty = any(self.faces.get(n) == 0
                           for n in logic.around(square, self.rows, self.columns))
        if old is not None and old != face:
            if isinstance(old, int) or old == FLAG:
                raise Lost(f"{square} was heard as {old!r} and now as {face!r}")
            if face == FLAG and not acted:
                raise Lost(f"{square} was heard as {old!r} and now as a flag, never set")
            if isinstance(face, int) and not (acted or beside_empty):
                raise Lost(f"{square} was heard as {old!r} and now as {face!r}, though neither "
                           "Space nor a flood opened it")
        if face in (COVERED, QUESTION) and beside_empty:
            raise Lost(f"{square} was heard as {face!r} beside an empty square")
        self.faces[square] = face
        self.fresh.add(square)

    def status(self):
        texts = self.ask(["i"], lambda t: logic.status_in(t) is not None, "I")
        _, self.mines, self.columns, self.rows = logic.status_in(texts)
        self.faces = {(r, c): None for r in range(1, self.rows + 1)
                      for c in range(1, self.columns + 1)}

    def show_cursor(self, shown):
        """The first arrow key on a new game shows the cursor and says where
        it is; on a field loaded after another the cursor is still shown,
        the key moves it, and the position key says where it went."""
        if not shown:
            texts = self.ask(["Right"], lambda t: logic.position_in(t) is not None and
                             logic.face_in(t) is not None, "move")
            self.at = logic.position_in(texts)
        elif self.tools:
            texts = self.ask(["Right"], lambda t: logic.face_in(t) is not None, "move")
            self.where()
        else:
            raise Lost("with the cursor keys alone the player learns where the cursor is only "
                       "from the first key of a game")
        self.learn(self.at, logic.face_in(texts))

    # --- moving ------------------------------------------------------------
    def hidden(self, square):
        return self.faces.get(square) in (COVERED, QUESTION, None)

    def jump_target(self, start, step):
        """Where a jump goes from start by what the player knows: the next
        covered unflagged square that way, or None."""
        row, column = start[0] + step[0], start[1] + step[1]
        while 1 <= row <= self.rows and 1 <= column <= self.columns:
            face = self.faces[(row, column)]
            if face is None:
                return None  # not known: no jump planned over it
            if face in (COVERED, QUESTION):
                return row, column
            row, column = row + step[0], column + step[1]
        return None

    def leg_cost(self, start, end, jumps):
        distance = abs(end[0] - start[0]) + abs(end[1] - start[1])
        if distance >= 3 and jumps:
            step = ((end[0] > start[0]) - (end[0] < start[0]),
                    (end[1] > start[1]) - (end[1] < start[1]))
            if self.jump_target(start, step) == end:
                return 2
        return distance

    def go(self, target, jumps=True):
        """To the target square, by the cheaper of going along the column or
        the row first; with the tools, a leg that ends on the next covered
        square that way is one jump and the position key."""
        jumps = jumps and self.tools
        row_first = (self.at[0], target[1])
        column_first = (target[0], self.at[1])
        cost_a = self.leg_cost(self.at, row_first, jumps) + self.leg_cost(row_first, target, jumps)
        cost_b = (self.leg_cost(self.at, column_first, jumps) +
                  self.leg_cost(column_first, target, jumps))
        corner = row_first if cost_a <= cost_b else column_first
        for end in (corner, target):
            self.leg(end, jumps)
        if self.at != target:
            raise Lost(f"the cursor is on {self.at}, not on {target}")

    def leg(self, end, jumps):
        if self.at == end:
            return
        step = ((end[0] > self.at[0]) - (end[0] < self.at[0]),
                (end[1] > self.at[1]) - (end[1] < self.at[1]))
        if self.leg_cost(self.at, end, jumps) == 2 and abs(end[0] - self.at[0]) + \
                abs(end[1] - self.at[1]) > 2:
            self.jump(step, end)
            return
        while self.at != end:
            self.step(step)

    def step(self, step):
        key = ARROWS[step]
        texts = self.ask([key], lambda t: logic.face_in(t) is not None or
                         any(logic.bare(x) == "Rand" for x in t), "move")
        if any(logic.bare(x) == "Rand" for x in texts):
            raise Lost(f"{key} from {self.at} met the edge of a {self.columns} x {self.rows} field")
        if sum(logic.face_of(x) is not None for x in texts) > 1:
            raise Lost(f"{key} from {self.at} was answered with more than one face {texts}: "
                       "Orca read the whole row, not the square")
        self.at = (self.at[0] + step[0], self.at[1] + step[1])
        self.learn(self.at, logic.face_in(texts))

    def jump(self, step, expected):
        key = "ctrl+" + ARROWS[step]
        texts = self.ask([key], lambda t: logic.face_in(t) is not None or
                         any("kein verdecktes Feld mehr" in x for x in t), "jump")
        if any("kein verdecktes Feld mehr" in x for x in texts):
            raise Lost(f"{key} from {self.at} found no covered square; {expected} is one")
        face = logic.face_in(texts)
        self.where()
        if self.at != expected:
            raise Lost(f"{key} went to {self.at}; the next covered square that way is {expected}")
        self.learn(self.at, face)

    def where(self):
        texts = self.ask(["k"], lambda t: logic.position_in(t) is not None, "K")
        self.at = logic.position_in(texts)

    # --- looking around ------------------------------------------------------
    def look_around(self, square, jumps=True):
        """Learns the faces of the squares around square."""
        if self.tools:
            self.go(square, jumps)
            texts = self.ask(["u"], lambda t: any(":" in logic.bare(x) for x in t), "U")
            text = next(x for x in texts if ":" in logic.bare(x))
            try:
                faces = logic.neighbours_in(text, square, self.rows, self.columns)
            except Unheard as error:
                raise Lost(str(error)) from None
            for near, face in faces.items():
                self.learn(near, face)
            return
        # The cursor keys alone: walking the ring of neighbours, nearest
        # first, each read as it is reached.
        ring = logic.around(square, self.rows, self.columns)
        first = min(range(len(ring)), key=lambda i: distance(self.at, ring[i]))
        for near in ring[first:] + ring[:first]:
            self.go(near, jumps)

    def survey(self):
        """Learns every square's face once."""
        if self.tools:
            # A row's summary tells at once that every square of it is
            # covered; the neighbours are asked for only where some square
            # is not known that way.
            for row in range(1, self.rows + 1):
                self.go((row, self.at[1]))
                texts = self.ask(["z"], lambda t: logic.summary_in(t, "Zeile") is not None, "Z")
                number, covered, flags = logic.summary_in(texts, "Zeile")
                if number != row:
                    raise Lost(f"the row's summary on row {row} names row {number}")
                if covered == self.columns and flags == 0:
                    for column in range(1, self.columns + 1):
                        self.learn((row, column), COVERED)
            centres = lambda size: sorted({min(size, max(1, n)) for n in range(2, size + 2, 3)})
            rows, columns = centres(self.rows), centres(self.columns)
            for index, row in enumerate(rows):
                for column in (columns if index % 2 == 0 else columns[::-1]):
                    block = logic.around((row, column), self.rows, self.columns)
                    if any(self.faces[n] is None for n in block + [(row, column)]):
                        self.look_around((row, column))
            return
        for row in range(1, self.rows + 1):
            line = range(1, self.columns + 1)
            for column in (line if row % 2 == 1 else reversed(line)):
                self.go((row, column))
        if any(face is None for face in self.faces.values()):
            raise Lost("a square stayed unheard after reading the whole field")

    # --- acting ------------------------------------------------------------
    def open(self, square):
        self.go(square)
        heard = {}

        def enough(texts):
            face = logic.face_in(texts)
            if face is None:
                return False
            heard.setdefault("at", time.monotonic())
            if face != 0:
                return True
            # A flood's count comes after its first face; an empty square
            # that opens nothing else has none.
            return any("Felder ge\u00f6ffnet" in t for t in texts) or \
                time.monotonic() - heard["at"] > 1.5
        texts = self.ask(["space"], enough, "Space")
        face = logic.face_in(texts)
        if face == MINE or any("verloren" in t for t in texts):
            raise Lost(f"Space on {square} hit a mine")
        self.learn(square, face, acted=True)
        if face == 0:
            self.flood_from(square)

    def flood_from(self, square):
        """After a flood: the squares around every empty square it reached
        are open; each is heard anew, from the one opened outwards."""
        self.fresh = {square}
        todo, seen = [square], {square}
        while todo:
            empty = todo.pop(0)
            near = logic.around(empty, self.rows, self.columns)
            if any(n not in self.fresh for n in near):
                self.look_around(empty, jumps=False)
            for n in near:
                if self.faces[n] == 0 and n not in seen:
                    seen.add(n)
                    todo.append(n)

    def flag(self, square, last):
        self.go(square)
        if last:
            texts = self.ask(["f"], lambda t: any(SOLVED in x for x in t), "F")
        else:
            texts = self.ask(["f"], lambda t: logic.face_in(t) is not None, "F")
            if logic.face_in(texts) != FLAG:
                raise Lost(f"F on {square} said {logic.face_in(texts)!r}, not a flag")
        self.learn(square, FLAG, acted=True)

    def play(self, cursor_shown=False):
        """Wins the field loaded: every mine flagged."""
        self.status()
        self.show_cursor(cursor_shown)
        self.survey()
        while True:
            try:
                safe, mined = logic.deduce(self.faces, self.rows, self.columns, self.mines)
            except ValueError as error:
                raise Lost(f"what was heard contradicts itself: {error}") from None
            if not safe and not mined:
                raise Lost("the numbers heard prove nothing more: a guess would be needed")
            flags = sum(f == FLAG for f in self.faces.values())
            for square in self.nearest_first(mined):
                flags += 1
                self.flag(square, flags == self.mines)
                if flags == self.mines:
                    return
            for square in self.nearest_first(safe):
                if self.faces[square] in (COVERED, QUESTION):
                    self.open(square)

    def nearest_first(self, squares):
        left, at, order = set(squares), self.at, []
        while left:
            nearest = min(left, key=lambda s: (distance(at, s), s))
            order.append(nearest)
            left.discard(nearest)
            at = nearest
        return order


def distance(a, b):
    return abs(a[0] - b[0]) + abs(a[1] - b[1])


# ---------------------------------------------------------------------------
# What each key cost: keys, words, time to the first word

class Tally:
    def __init__(self):
        self.answers = []  # (kind, keys, words, seconds to the first word or None)

    def add(self, kind, keys, texts, first):
        self.answers.append((kind, len(keys), sum(len(t.split()) for t in texts), first))

    def summary(self):
        keys = sum(n for _, n, _, _ in self.answers)
        words = sum(w for _, _, w, _ in self.answers)
        times = [t for _, _, _, t in self.answers if t is not None]
        kinds = {}
        for kind, n, _, _ in self.answers:
            kinds[kind] = kinds.get(kind, 0) + n
        line = (f"{keys} keys ({', '.join(f'{k} {n}' for k, n in sorted(kinds.items()))}), "
                f"{words} words, {words / max(keys, 1):.1f} words per key")
        if times:
            line += (f"; time to Orca's first word: median {statistics.median(times):.3f} s, "
                     f"slowest {max(times):.3f} s")
        return line


# ---------------------------------------------------------------------------
# A game simulated here, speaking the board's words, for --self-check

class SimulatedGame:
    """The board as the player meets it, without a window: the cursor, the
    moves, the reading tools and the squares' faces. wrong_neighbours:
    answers U with one square's face changed (a fault the player must not
    win through)."""

    def __init__(self, rows_text, start, wrong_neighbours=None):
        self.mines = logic.field_mines(rows_text)
        self.rows, self.columns = len(rows_text), len(rows_text[0])
        self.faces = {(r, c): COVERED for r in range(1, self.rows + 1)
                      for c in range(1, self.columns + 1)}
        for square in logic.flood(start, self.mines, self.rows, self.columns):
            self.faces[square] = self.count(square)
        self.cursor = None
        self.wrong = wrong_neighbours
        self.tally = Tally()
        self.keys = []

    def count(self, square):
        return logic.count_of(square, self.mines, self.rows, self.columns)

    def word(self, face):
        return "leer" if face == 0 else str(face)

    def answer(self, key):
        if key == "i":
            flags = sum(f == FLAG for f in self.faces.values())
            return [f"Finden: {len(self.mines) - flags}, Bomben: {len(self.mines)}, "
                    f"Feld: {self.columns} mal {self.rows}"]
        if self.cursor is None:
            self.cursor = (1, 1)
            return [f"{self.word(self.faces[self.cursor])}, Zeile 1, Spalte 1"]
        row, column = self.cursor
        plain = {"Up": (-1, 0), "Down": (1, 0), "Left": (0, -1), "Right": (0, 1)}
        if key in plain or key.startswith("ctrl+"):
            dr, dc = plain[key.split("+")[-1]]
            if key.startswith("ctrl+"):
                at = (row + dr, column + dc)
                while at in self.faces and self.faces[at] not in (COVERED, QUESTION):
                    at = (at[0] + dr, at[1] + dc)
                if at not in self.faces:
                    return ["kein verdecktes Feld mehr"]
            else:
                at = (row + dr, column + dc)
                if at not in self.faces:
                    return ["Rand"]
            self.cursor = at
            return [self.word(self.faces[at])]
        if key == "k":
            return [f"Zeile {row}, Spalte {column}"]
        if key == "z":
            line = [self.faces[(row, c)] for c in range(1, self.columns + 1)]
            flags = line.count(FLAG)
            return [f"Zeile {row}: {line.count(COVERED) + line.count(QUESTION)} verdeckt, "
                    f"{flags} {'Fahne' if flags == 1 else 'Fahnen'}"]
        if key == "u":
            near = logic.around(self.cursor, self.rows, self.columns)
            faces = {n: self.faces[n] for n in near}
            if self.wrong == "one face changed":
                changed = next(n for n in near if isinstance(faces[n], int) or faces[n] == COVERED)
                faces[changed] = 1 if faces[changed] == COVERED else COVERED
            elif self.wrong == "top and bottom swapped":
                faces = {(2 * row - n[0], n[1]): face for n, face in faces.items()}
                near = [n for n in ((row + dr, column + dc) for _, (dr, dc) in logic.DIRECTIONS)
                        if n in faces]
            covered = sum(f == COVERED for f in faces.values())
            flags = sum(f == FLAG for f in faces.values())
            count = ", ".join(p for p in [f"{covered} verdeckt" if covered else "",
                                          f"{flags} {'Fahne' if flags == 1 else 'Fahnen'}"
                                          if flags else ""] if p) or "keine verdeckt"
            names = {(dr, dc): name for name, (dr, dc) in logic.DIRECTIONS}
            listed = ", ".join(f"{names[(n[0] - row, n[1] - column)]} {self.word(faces[n])}"
                               for n in near)
            return [f"{count}: {listed}"]
        if key == "space":
            if self.cursor in self.mines:
                return ["Mine", f"verloren: Mine in Zeile {row}, Spalte {column}"]
            if self.faces[self.cursor] != COVERED:
                return [self.word(self.faces[self.cursor])]
            opened = [s for s in logic.flood(self.cursor, self.mines, self.rows, self.columns)
                      if self.faces[s] == COVERED]
            for square in opened:
                self.faces[square] = self.count(square)
            if len(opened) > 1:
                return ["leer", f"{len(opened)} Felder ge\u00f6ffnet"]
            return [self.word(self.faces[self.cursor])]
        if key == "f":
            face = self.faces[self.cursor]
            if face == COVERED:
                self.faces[self.cursor] = FLAG
                flags = [s for s, f in self.faces.items() if f == FLAG]
                if set(flags) == self.mines:
                    return [" * * *  Gel\u00f6st !  * * *"]
                return ["Fahne"]
            if face == FLAG:
                self.faces[self.cursor] = QUESTION
                return ["Fragezeichen"]
            return [self.word(face)]
        raise ValueError(f"the simulated game has no key {key}")

    def ask(self, keys, enough, kind):
        texts = []
        for key in keys:
            texts += self.answer(key)
        self.keys += keys
        if not enough(texts):
            raise Lost(f"the simulated game's answer {texts} to {keys} is not what was asked for")
        self.tally.add(kind, keys, texts, None)
        return texts

    def won(self):
        return {s for s, f in self.faces.items() if f == FLAG} == self.mines


def self_check():
    """The player's logic against the simulated game and synthetic words."""
    failures, checks = [], [0]

    def check(what, condition, detail=""):
        checks[0] += 1
        print(f"orca-player: {'ok  ' if condition else 'FAIL'} {what}"
              + (f": {detail}" if detail and not condition else ""), flush=True)
        if not condition:
            failures.append(what)

    # The field check: the field played is won without a guess, the other
    # refused.
    for rows_text, start, wanted in [(FIELD, FIELD_START, True),
                                     (NEEDS_A_GUESS, NEEDS_A_GUESS_START, False)]:
        won, why = logic.solvable(rows_text, start)
        check(f"field check on {len(rows_text[0])} x {len(rows_text)}: "
              f"{'won' if wanted else 'refused'}", won == wanted, why)

    # The words read back: (utterance, what it must give).
    eight = {(4, 4): COVERED, (4, 5): 1, (4, 6): FLAG, (5, 6): 0, (6, 6): 2, (6, 5): COVERED,
             (6, 4): COVERED, (5, 4): 1}
    words = [
        ("face", logic.face_in(["Benachrichtigung 1."]), 1),
        ("face after a flood's start", logic.face_in(["leer.", "8 Felder ge\u00f6ffnet"]), 0),
        ("face with the position", logic.face_in(["Fahne, Zeile 5, Spalte 7"]), FLAG),
        ("no face in a position", logic.face_in(["Zeile 1, Spalte 1"]), None),
        ("position", logic.position_in(["Benachrichtigung Zeile 5, Spalte 7."]), (5, 7)),
        ("row's summary", logic.summary_in(["Zeile 5: 12 verdeckt, 3 Fahnen."], "Zeile"),
         (5, 12, 3)),
        ("column's summary", logic.summary_in(["Spalte 7: 4 verdeckt, 1 Fahne"], "Spalte"),
         (7, 4, 1)),
        ("no column's summary in a row's", logic.summary_in(["Zeile 5: 1 verdeckt, 0 Fahnen"],
                                                             "Spalte"), None),
        ("status", logic.status_in(["Finden: 10, Bomben: 10, Feld: 8 mal 6."]), (10, 10, 8, 6)),
        ("neighbours", logic.neighbours_in(
            "3 verdeckt, 1 Fahne: oben links verdeckt, oben 1, oben rechts Fahne, rechts leer, "
            "unten rechts 2, unten verdeckt, unten links verdeckt, links 1", (5, 5), 8, 8), eight),
        ("neighbours in a corner", logic.neighbours_in(
            "keine verdeckt: rechts 1, unten rechts 1, unten leer", (1, 1), 8, 8),
         {(1, 2): 1, (2, 2): 1, (2, 1): 0}),
    ]
    for what, got, wanted in words:
        check(f"reads the {what}", got == wanted, f"{got!r} instead of {wanted!r}")
    refused = [
        ("a count that disagrees", "2 verdeckt: rechts verdeckt, unten rechts 1, unten leer"),
        ("a square left out", "1 verdeckt: rechts verdeckt, unten leer"),
        ("a square off the field",
         "1 verdeckt: links verdeckt, rechts 1, unten rechts 1, unten leer"),
        ("squares out of order", "keine verdeckt: unten 1, rechts 1, unten rechts 1"),
    ]
    for what, text in refused:
        try:
            logic.neighbours_in(text, (1, 1), 8, 8)
            check(f"refuses neighbours with {what}", False, "taken")
        except Unheard:
            check(f"refuses neighbours with {what}", True)

    # The deduction: (faces on a one-row field, mines, safe, mined); None
    # for what contradicts itself.
    deductions = [
        ("a 1 beside one covered square", [1, COVERED], 1, set(), {(1, 2)}),
        ("a 1 with its flag", [FLAG, 1, COVERED], 1, {(1, 3)}, set()),
        ("the mine count alone", [COVERED, COVERED], 0, {(1, 1), (1, 2)}, set()),
        ("a 2 with one place", [2, COVERED], 1, None, None),
        ("two squares for one mine", [COVERED, 1, COVERED], 1, set(), set()),
        ("a 1 that settles its row", [COVERED, 1, COVERED, 1, 0], 1, {(1, 1)}, {(1, 3)}),
    ]
    for what, line, mines, safe, mined in deductions:
        faces = {(1, c): face for c, face in enumerate(line, 1)}
        try:
            got = logic.deduce(faces, 1, len(line), mines)
        except ValueError:
            got = None
        wanted = None if safe is None else (safe, mined)
        check(f"deduces {what}", got == wanted, f"{got} instead of {wanted}")

    # Whole plays against the simulated game.
    for tools, cursor in [(False, None), (True, None), (True, (3, 5))]:
        what = (f"wins the simulated field with {'the tools' if tools else 'cursor keys'}" +
                (f", the cursor shown on {cursor}" if cursor else ""))
        game = SimulatedGame(FIELD, FIELD_START)
        game.cursor = cursor
        try:
            Player(game, tools).play(cursor_shown=cursor is not None)
            check(f"{what} ({game.tally.summary()})", game.won())
        except Lost as error:
            check(what, False, str(error))
    for fault in ("one face changed", "top and bottom swapped"):
        wrong = SimulatedGame(FIELD, FIELD_START, wrong_neighbours=fault)
        try:
            Player(wrong, True).play()
            check(f"a game whose U answers with {fault} is not won", False, "won")
        except Lost as error:
            check(f"a game whose U answers with {fault} is not won ({error})", not wrong.won())
    print(f"{checks[0] - len(failures)} passed, {len(failures)} failed", flush=True)
    return 1 if failures else 0


# ---------------------------------------------------------------------------
# Playing with Orca

def load_ear():
    """The Orca test's own reading of Orca's log, its key presses and its
    moments (orca-by-ear.py)."""
    spec = importlib.util.spec_from_file_location("orca_by_ear",
                                                  os.path.join(HERE, "orca-by-ear.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


ear = None
# How long Orca may stay quiet after an answer before the answer counts
# as complete.
SETTLE = 0.25
# Orca's echo of the modifier of the jump keys.
MODIFIER_ECHOES = {"Steuerung", "Steuerung links", "Steuerung rechts", "Strg"}


class OrcaEars:
    """Presses keys and gives back what Orca said of them, in order."""

    def __init__(self):
        self.tally = Tally()

    def ask(self, keys, enough, kind, limit=None):
        limit = limit or ear.LIMIT
        log = ear.LOG
        log.note("keys " + " ".join(keys))
        start = ear.now_of_day()
        ear.press(keys)
        end = time.monotonic() + limit
        while True:
            ear.listen(0.02)
            texts = [u.text for u in log.since(start)]
            if enough(texts):
                break
            if time.monotonic() > end:
                raise Lost(f"no answer to [{' '.join(keys)}] within {limit:g} s "
                           f"(Orca said {texts})")
        count, calm = len(texts), time.monotonic()
        while time.monotonic() - calm < SETTLE:
            ear.listen(0.02)
            if len(log.since(start)) != count:
                count, calm = len(log.since(start)), time.monotonic()
        spoken = log.since(start)
        self.tally.add(kind, keys, [u.text for u in spoken], ear.after(start, spoken[0].at))
        return [u.text for u in spoken]


def write_saved_game(rows_text, opened, mode, flags=()):
    """The game file for "Laden": the field's mines, the opened squares
    with their numbers, flags on the squares given, the bonus used up (a
    wrong Space loses at once)."""
    mines = logic.field_mines(rows_text)
    rows, columns = len(rows_text), len(rows_text[0])
    flags = set(flags)
    numbers = [columns, rows, len(mines), mode, len(flags), len(flags & mines), 1, 0]
    for row in range(1, rows + 1):
        for column in range(1, columns + 1):
            square = (row, column)
            if square in flags:
                value = -1
            elif square in opened:
                value = logic.count_of(square, mines, rows, columns)
            else:
                value = -127
            numbers += [value, 1, 1 if square in mines else 0]
    save = os.path.join(os.path.dirname(ear.GAME["exe"]), "daten", "Save.dat")
    with open(save, "w", newline="") as out:
        out.write("".join(f"{n}\r\n" for n in numbers))


def load_through_menus(what, prepare):
    for moment in ear.through_menus(what, [ear.F10_SPIEL, ear.RIGHT_SPIELART, ear.RIGHT_DISK],
                                    before=prepare):
        ear.play(moment)
    ear.play(ear.Moment(f"{what}: Return loads it", ["Return"]))


def next_level_saved(columns, rows):
    """Waits until the game file holds the next level of the ascending game
    that the field played was: mode 1, one side one or two squares longer,
    as many mines as the next level's message said."""
    told = ear.announced_level()
    end = time.monotonic() + ear.LIMIT
    saved = None
    while time.monotonic() < end:
        try:
            saved = ear.read_saved_game()
        except (OSError, ValueError):
            saved = None
        if saved and saved[:3] == told and saved[3] == 1:
            break
        time.sleep(0.1)
    else:
        raise Lost(f"the game file does not hold the next level {told} after the win "
                   f"(it holds {saved and saved[:4]})")
    grown = (saved[0] - columns, saved[1] - rows)
    if grown not in {(1, 0), (2, 0), (0, 1), (0, 2)}:
        raise Lost(f"the next level is {saved[0]} x {saved[1]}; the field won was "
                   f"{columns} x {rows}")
    return saved


def cell_reading(what):
    """Orca+F11 until Orca says it reads cells: Orca loads its settings
    anew whenever the main window becomes active again (after a message),
    which brings back its reading of whole rows."""
    for _ in range(2):
        spoken = ear.spoken_after(["Insert+F11"], lambda t: any(
            "Zelle vorlesen" in x or "Zeile vorlesen" in x for x in t))
        texts = [text for text, _ in spoken]
        ear.say(f"{what}: Orca+F11 [Insert+F11]: {ear.quoted(spoken)}")
        if any("Zelle vorlesen" in x for x in texts):
            return
        if not any("Zeile vorlesen" in x for x in texts):
            break
    ear.fail(f"{what}: Orca did not say it reads cells after Orca+F11")


def play_field(tools, cursor_shown):
    name = "tools" if tools else "cursor keys"
    mines = logic.field_mines(FIELD)
    opened = logic.flood(FIELD_START, mines, len(FIELD), len(FIELD[0]))
    load_through_menus(f"the field for the {name}",
                       lambda: write_saved_game(FIELD, opened, mode=1))
    cell_reading(name)
    ears = OrcaEars()
    Player(ears, tools).play(cursor_shown)
    ear.say(f"{name}: the field is won; {ears.tally.summary()}")
    ear.play(ear.Moment(f"{name}: Return closes the message", ["Return"]))
    saved = next_level_saved(len(FIELD[0]), len(FIELD))
    ear.say(f"{name}: the game file holds the next level, {saved[0]} x {saved[1]} with "
            f"{saved[2]} mines")
    return ears.tally


# The tools timed on the widest and highest field: (what, key, the answer
# complete).
TIMED = [
    ("K", "k", lambda t: logic.position_in(t) is not None),
    ("U", "u", lambda t: any(":" in logic.bare(x) for x in t)),
    ("Z", "z", lambda t: any(logic.bare(x).startswith("Zeile ") and ":" in x for x in t)),
    ("S", "s", lambda t: any(logic.bare(x).startswith("Spalte ") and ":" in x for x in t)),
    ("L", "l", lambda t: any("Fahne" in x for x in t)),
    ("Ctrl+Right", "ctrl+Right", lambda t: logic.face_in(t) is not None),
    ("Right", "Right", lambda t: logic.face_in(t) is not None),
]
TIMED_ROUNDS = 6


def time_tools():
    size = 250
    # Mines spread evenly, about one square in 41; seven of them flagged.
    mined = {(r, c) for r in range(1, size + 1) for c in range(1, size + 1)
             if (r * 7 + c * 3) % 41 == 0}
    rows_text = ["".join("*" if (r, c) in mined else "." for c in range(1, size + 1))
                 for r in range(1, size + 1)]
    flags = sorted(mined)[:7]
    load_through_menus("250 x 250", lambda: write_saved_game(rows_text, set(), 0, flags))
    cell_reading("250 x 250")
    ears = OrcaEars()
    ears.ask(["ctrl+Home"], lambda t: logic.face_in(t) is not None, "move")
    times = {what: [] for what, _, _ in TIMED}
    for _ in range(TIMED_ROUNDS):
        for what, key, enough in TIMED:
            before = len(ears.tally.answers)
            ears.ask([key], enough, what)
            times[what].append(ears.tally.answers[before][3])
    ear.say(f"on {size} x {size}, from the key to Orca's first word, "
            f"{TIMED_ROUNDS} times each:")
    for what, seconds in times.items():
        ear.say(f"  {what:11} median {statistics.median(seconds):.3f} s, "
                f"slowest {max(seconds):.3f} s")


def wait_for_orca(pid):
    ear.say(f"waiting for Orca {ear.installed_orca()} to say it is on")
    end = time.monotonic() + ear.START_LIMIT
    while not any("Bildschirmleser an" in u.text for u in ear.LOG.spoken):
        if time.monotonic() > end:
            ear.fail(f"Orca did not say \"Bildschirmleser an.\" within {ear.START_LIMIT:g} s")
        try:
            os.kill(pid, 0)
        except OSError:
            ear.fail("Orca ended at its start")
        ear.listen(0.1)
    ear.until_quiet()


def main():
    global ear
    if sys.argv[1:] == ["--self-check"]:
        sys.exit(self_check())
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True)
    parser.add_argument("--orca-pid", type=int, required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--game-log", required=True)
    parser.add_argument("--game-pid-file", required=True)
    parser.add_argument("--before-only", action="store_true",
                        help="only the cursor keys' play (a game without the reading tools)")
    args = parser.parse_args()
    ear = load_ear()
    ear.NAME = "orca-player"
    ear.GAME.update(exe=args.game, log=args.game_log, pid_file=args.game_pid_file)
    ear.LOG = ear.OrcaLog(args.log)
    ear.ORIGIN[0] = ear.now_of_day()
    ear.ECHOES.update(MODIFIER_ECHOES)
    won, why = logic.solvable(FIELD, FIELD_START)
    if not won:
        ear.fail(f"the field to play cannot be won without a guess: {why}")
    wait_for_orca(args.orca_pid)
    try:
        ear.play(ear.Moment("the greeting opens", act=ear.start_game,
                            must_contain=["Willkommen zu"], limit=ear.START_LIMIT))
        ear.play(ear.Moment("Return closes the greeting", ["Return"],
                            must_contain=["Spielfeld"]))
        tallies = [("cursor keys", play_field(tools=False, cursor_shown=False))]
        if not args.before_only:
            tallies.append(("tools", play_field(tools=True, cursor_shown=True)))
            time_tools()
        for name, tally in tallies:
            ear.say(f"{name:11}: {tally.summary()}")
    except Lost as error:
        ear.fail(str(error))
    finally:
        game = ear.GAME.get("process")
        if game is not None and game.poll() is None:
            game.terminate()
            try:
                game.wait(10)
            except Exception:
                game.kill()
                game.wait()
    print("1 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
