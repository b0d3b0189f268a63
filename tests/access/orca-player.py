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
  tools         with the board's reading tools: the neighbours (U), the
                position (K) and the jump to the next covered square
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

    def learn(self, square, face):
        self.faces[square] = face
        self.fresh.add(square)

    def status(self):
        texts = self.ask(["i"], lambda t: logic.status_in(t) is not None, "I")
        _, self.mines, self.columns, self.rows = logic.status_in(texts)
        self.faces = {(r, c): None for r in range(1, self.rows + 1)
                      for c in range(1, self.columns + 1)}

    def show_cursor(self):
        """The first arrow key shows the cursor and says where it is."""
        texts = self.ask(["Right"], lambda t: logic.position_in(t) is not None and
                         logic.face_in(t) is not None, "move")
        self.at = logic.position_in(texts)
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
            if face == COVERED:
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
            centres = lambda size: sorted({min(size, max(1, n)) for n in range(2, size + 2, 3)})
            rows, columns = centres(self.rows), centres(self.columns)
            for index, row in enumerate(rows):
                for column in (columns if index % 2 == 0 else columns[::-1]):
                    if any(self.faces[n] is None for n in
                           logic.around((row, column), self.rows, self.columns)):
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
        self.learn(square, face)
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
        self.learn(square, FLAG)

    def play(self):
        """Wins the field loaded: every mine flagged."""
        self.status()
        self.show_cursor()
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

    def __init__(self, rows_text, start, wrong_neighbours=False):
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
                while at in self.faces and self.faces[at] != COVERED:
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
        if key == "u":
            near = logic.around(self.cursor, self.rows, self.columns)
            faces = {n: self.faces[n] for n in near}
            if self.wrong:
                changed = next(n for n in near if isinstance(faces[n], int) or faces[n] == COVERED)
                faces[changed] = 1 if faces[changed] == COVERED else COVERED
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
    failures = []

    def check(what, condition, detail=""):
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
        ("a square off the field", "1 verdeckt: links verdeckt, rechts 1, unten rechts 1, unten leer"),
        ("squares out of order", "keine verdeckt: unten 1, rechts 1, unten rechts 1"),
    ]
    for what, text in refused:
        try:
            logic.neighbours_in(text, (1, 1), 8, 8)
            check(f"refuses neighbours with {what}", False, "taken")
        except Unheard:
            check(f"refuses neighbours with {what}", True)

    # Whole plays against the simulated game.
    for tools in (False, True):
        game = SimulatedGame(FIELD, FIELD_START)
        try:
            Player(game, tools).play()
            check(f"wins the simulated field with {'the tools' if tools else 'cursor keys'} "
                  f"({game.tally.summary()})", game.won())
        except Lost as error:
            check(f"wins the simulated field with {'the tools' if tools else 'cursor keys'}",
                  False, str(error))
    wrong = SimulatedGame(FIELD, FIELD_START, wrong_neighbours=True)
    try:
        Player(wrong, True).play()
        check("a game answering U wrongly is not won", False, "won")
    except Lost as error:
        check(f"a game answering U wrongly is not won ({error})", not wrong.won())
    passed = 0
    print(f"orca-player: self-check: {len(failures)} failed", flush=True)
    return 1 if failures else passed


if __name__ == "__main__":
    if sys.argv[1:] == ["--self-check"]:
        sys.exit(self_check())
