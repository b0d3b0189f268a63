"""Plays the game with the screen reader Orca listening and checks what
Orca speaks, moment by moment: the greeting when it opens, the main
window after Return, the squares under the arrow keys.

Orca, started by orca-test.sh, writes a line to its debug log for every
utterance it sends to the speech synthesiser:

    22:18:05.123456 - SPEECH OUTPUT: 'verdeckt'{...the voice...}

OrcaLog reads these as they come. Each moment of play is one entry of
MOMENTS below: what is done (keys pressed with xdotool, or the game
started), the words Orca must say and how soon it must begin to say them.
A moment where Orca stays silent, or leaves out a word, fails the test and
prints everything Orca said.

Run by orca-test.sh inside a private X server, D-Bus session and
speech-dispatcher. Every wait is bounded."""

import argparse
import datetime
import os
import re
import subprocess
import sys
import time
from dataclasses import dataclass, field

NAME = "orca"

# When a screen reader must begin to tell a change: within a second.
PROMPT = 1.0


def say(text):
    print(f"{NAME}: {text}", flush=True)


# ---------------------------------------------------------------------------
# What Orca speaks

# Orca 43's key echo logs "'<key> <locks>' {voice}": a space ends the
# text, and one stands before the voice, which its speech of the screen
# lacks. Orca 48 puts the space before the voice of every line and strips
# the echo's text; there an echo is known by its words, the name of a key
# just pressed (ECHOES).
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: "
                    r"'(.*)'( ?)(?:voice=\S+)?(?:\{.*\})?\s*$", re.S)
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# A message that spans lines goes on in lines indented this far.
GOES_ON = " " * 18


def seconds_of_day(hours, minutes, seconds):
    return int(hours) * 3600 + int(minutes) * 60 + float(seconds)


def now_of_day():
    now = datetime.datetime.now()
    return now.hour * 3600 + now.minute * 60 + now.second + now.microsecond / 1e6


@dataclass
class Utterance:
    at: float  # seconds since midnight, by Orca's clock stamp
    text: str
    key_echo: bool  # Orca naming a key pressed, not telling what changed


class OrcaLog:
    """Orca's debug log, read as it grows; the utterances in order."""

    def __init__(self, path):
        self.path = path
        self.file = None
        self.pending = ""    # a line not yet ended
        self.record = None   # the lines of the last entry, which may go on
        self.record_seen = 0.0
        self.spoken = []
        self.transcript = []  # (seconds of day, line) of what was said and done

    def _open(self):
        if self.file is None and os.path.exists(self.path):
            self.file = open(self.path, encoding="utf-8", errors="replace")
        return self.file is not None

    def _finish_record(self):
        if self.record is None:
            return
        entry = "\n".join(self.record)
        self.record = None
        match = SPEECH.match(entry)
        if match:
            text = match.group(4).replace("\n" + GOES_ON, "\n")
            echo = text.endswith(" ") or (match.group(5) == " " and text in ECHOES)
            utterance = Utterance(seconds_of_day(*match.group(1, 2, 3)), text, echo)
            self.spoken.append(utterance)
            kind = "key " if utterance.key_echo else "said"
            self.transcript.append((utterance.at, f"{kind}  '{text}'"))

    def poll(self):
        """Reads what was written since the last call."""
        if not self._open():
            return
        self.pending += self.file.read()
        *lines, self.pending = self.pending.split("\n")
        for line in lines:
            if self.record is not None and line.startswith(GOES_ON):
                self.record.append(line)
                continue
            self._finish_record()
            if STAMP.match(line):
                self.record = [line]
                self.record_seen = time.monotonic()

    def settle(self):
        """Takes the last entry as complete once nothing came after it for a
        moment (a message of several lines is written line by line)."""
        if self.record is not None and time.monotonic() - self.record_seen > 0.05:
            self._finish_record()

    def note(self, text):
        self.transcript.append((now_of_day(), f"----- {text}"))

    def since(self, start, until=None):
        """What Orca said of the screen from start on (until until); its key
        echo left out."""
        return [u for u in self.spoken if not u.key_echo and u.at >= start and
                (until is None or u.at <= until)]

    def print_transcript(self, origin):
        say("everything Orca said (seconds since Orca started):")
        for at, line in self.transcript:
            print(f"  {at - origin:8.3f}  {line}", flush=True)


LOG = None
ORIGIN = [0.0]


def listen(seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        LOG.poll()
        time.sleep(0.02)
    LOG.poll()
    LOG.settle()


def until_quiet(quiet=1.0, longest=5.0):
    """Waits until Orca has said nothing for `quiet` seconds."""
    end = time.monotonic() + longest
    count = len(LOG.spoken)
    calm = time.monotonic()
    while time.monotonic() < end:
        listen(0.05)
        if len(LOG.spoken) != count:
            count = len(LOG.spoken)
            calm = time.monotonic()
        elif time.monotonic() - calm >= quiet:
            return


# The names Orca gives the keys it echoes at its default settings, for the
# keys the test presses (xdotool's names); letters and digits echo as
# themselves. Filled by press().
ECHOES = set()
ECHO_NAMES = {"Return": ["Enter", "Eingabe"], "space": ["Leerzeichen", "Leertaste"],
              "Tab": ["Tabulator", "Tab"], "F10": ["F10"], "Escape": ["Escape", "Esc"]}


def press(keys):
    for name in keys:
        for part in name.split("+"):
            ECHOES.update(ECHO_NAMES.get(part, [part] if len(part) == 1 else []))
        subprocess.run(["xdotool", "key", name], check=True)


def spoken_after(keys, timeout=PROMPT, act=None):
    """Presses the keys (or does act()) and gives back the utterances that
    begin within `timeout` seconds after, each with how long after it
    began, and everything Orca said until it fell quiet. Orca's echo of the
    keys is left out: it tells nothing of the game."""
    until_quiet(0.3, 3.0)
    LOG.note("keys " + " ".join(keys) if keys else "(nothing pressed)")
    start = now_of_day()
    if act is not None:
        act()
    else:
        press(keys)
    end = time.monotonic() + timeout + 0.2
    while time.monotonic() < end and not LOG.since(start):
        listen(0.05)
    if LOG.since(start):
        until_quiet()
    heard = LOG.since(start, start + timeout)
    everything = LOG.since(start)
    return ([(u.text, u.at - start) for u in heard],
            [(u.text, u.at - start) for u in everything])


def fail(text):
    say(f"FAILED: {text}")
    game = GAME.get("process")
    if game is not None and game.poll() is not None:
        say(f"the game ended with exit status {game.returncode}")
    LOG.print_transcript(ORIGIN[0])
    sys.exit(1)


def quoted(utterances):
    """The utterances with their times; the same words said again and again
    (a row of covered squares) as one entry with a count."""
    runs = []
    for text, after in utterances:
        if runs and runs[-1][0] == text:
            runs[-1][2] = after
            runs[-1][3] += 1
        else:
            runs.append([text, after, after, 1])
    return " | ".join(f"'{text}' (+{first:.2f} s)" if count == 1 else
                      f"'{text}' x{count} (+{first:.2f} .. {last:.2f} s)"
                      for text, first, last, count in runs) or "nothing"


def expect_spoken(what, keys, must_contain, timeout=PROMPT, act=None, must_not_contain=(),
                  known_gap="", wanted=(), any_of=(), unwanted=()):
    """Presses the keys and checks that Orca begins to speak within the
    timeout and, before it falls quiet, says every one of the words; says
    what Orca said either way."""
    heard, everything = spoken_after(keys, timeout, act)
    label = " ".join(keys) if keys else "-"
    late = everything[len(heard):]
    say(f"{what} [{label}]: {quoted(heard)}")
    if late:
        say(f"  ... then: {quoted(late)}")
    text = "\n".join(t for t, _ in everything)
    if known_gap and (unwanted or wanted):
        if any(w in text for w in unwanted) or any(w not in text for w in wanted):
            say(f"  KNOWN GAP, not a failure here: {known_gap}")
    elif known_gap:
        missing = [w for w in must_contain if w not in text] + \
                  [w for w in must_not_contain if w in text]
        if not heard or missing:
            say(f"  KNOWN GAP, not a failure here: {known_gap}")
        return everything
    if not heard:
        fail(f"{what}: Orca said nothing within {timeout:g} s after [{label}]")
    missing = [word for word in must_contain if word not in text]
    if missing:
        fail(f"{what}: Orca did not say " + ", ".join(f"'{w}'" for w in missing) +
             f" after [{label}]")
    if any_of and not any(word in text for word in any_of):
        fail(f"{what}: Orca said none of " + ", ".join(f"'{w}'" for w in any_of) +
             f" after [{label}]")
    wrong = [word for word in must_not_contain if word in text]
    if wrong:
        fail(f"{what}: Orca said " + ", ".join(f"'{w}'" for w in wrong) + f" after [{label}]")
    return everything


# ---------------------------------------------------------------------------
# How much Orca asks the game: the method calls on the accessibility bus

class BusCalls:
    """Counts, with dbus-monitor on the accessibility bus, the method calls
    that reach one process while it runs (a with block)."""

    def __init__(self, pid):
        self.pid = pid
        self.monitor = None
        self.address = None
        self.calls = {}
        self.cpu = None  # seconds of processor time the process used in the block

    def _bus_address(self):
        reply = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                               capture_output=True, text=True, timeout=10)
        found = re.search(r'string "([^"]+)"', reply.stdout)
        return found.group(1) if found else None

    def _pid_of(self, name):
        reply = subprocess.run(["dbus-send", f"--bus={self.address}", "--print-reply",
                                "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                                "org.freedesktop.DBus.GetConnectionUnixProcessID",
                                f"string:{name}"], capture_output=True, text=True, timeout=10)
        found = re.search(r"uint32 (\d+)", reply.stdout)
        return int(found.group(1)) if found else None

    def _cpu_seconds(self):
        """The processor time the process has used so far."""
        try:
            with open(f"/proc/{self.pid}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")
        except (OSError, IndexError, ValueError):
            return None

    def __enter__(self):
        self.cpu = self._cpu_seconds()
        self.address = self._bus_address()
        if self.address:
            self.monitor = subprocess.Popen(
                ["dbus-monitor", "--address", self.address, "type='method_call'"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            time.sleep(0.5)  # until it listens
        return self

    def __exit__(self, *error):
        if self.monitor is None:
            return False
        time.sleep(0.3)
        cpu = self._cpu_seconds()
        self.cpu = None if cpu is None or self.cpu is None else cpu - self.cpu
        self.monitor.terminate()
        output, _ = self.monitor.communicate(timeout=10)
        calls = re.findall(r"^method call .*? -> destination=(\S+) .*?member=(\S+)$", output, re.M)
        pids = {name: self._pid_of(name) for name in {d for d, _ in calls}}
        for destination, member in calls:
            if pids.get(destination) == self.pid:
                self.calls[member] = self.calls.get(member, 0) + 1
        return False

    def summary(self):
        if self.monitor is None:
            return "could not be counted (no accessibility bus address)"
        ranked = sorted(self.calls.items(), key=lambda item: -item[1])
        used = "" if self.cpu is None else f"; the game's processor time {self.cpu * 1000:.0f} ms"
        return (f"{sum(self.calls.values())}: " + ", ".join(f"{m} {n}" for m, n in ranked) +
                used)


# ---------------------------------------------------------------------------
# The moments of play

@dataclass
class Moment:
    what: str
    keys: list = field(default_factory=list)  # xdotool key names, one after another
    must_contain: list = field(default_factory=list)  # words Orca must say
    within: float = PROMPT  # seconds in which Orca must begin to speak
    act: object = None  # instead of keys: a function that makes the moment
    count_calls: bool = False  # tell how many calls Orca made into the game
    must_not_contain: list = field(default_factory=list)  # words Orca must not say
    # Why this Orca cannot speak the moment as it should: then what it says
    # is shown under that name. Without `wanted`, a silence or a wrong word
    # does not fail; with it, only the wanted words may be missing.
    known_gap: str = ""
    wanted: list = field(default_factory=list)
    # With known_gap: words this Orca says that it should not, shown under
    # the gap's name.
    unwanted: list = field(default_factory=list)
    any_of: list = field(default_factory=list)  # Orca must say one of these
    before: object = None  # a function run first (a file to prepare)
    # Instead of a moment of its own: a function that gives the moments to
    # play here, made from what the game and Orca have told so far (a
    # level's mines are known only once the level has begun).
    plan: object = None


GAME = {}


def start_game():
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               SDL_AUDIODRIVER="dummy")
    with open(GAME["log"], "w") as log:
        GAME["process"] = subprocess.Popen([GAME["exe"]], env=env, stdout=log,
                                           stderr=subprocess.STDOUT)
    with open(GAME["pid_file"], "w") as pid_file:
        pid_file.write(str(GAME["process"].pid))


# The game opens with its greeting, a dialog "Trabollin" whose text box
# "Hinweis" has the keyboard; Return is its button "OK" and brings the main
# window "Trabolin" with the board "Spielfeld", a table of 10 rows and 15
# columns of covered squares. The first arrow key shows the square cursor
# on the first square in view; every further one moves it.
def save_game(columns, rows, mines):
    """Leaves a game of the size in the game's Save.dat, for "Laden": mines
    on the squares given as (row, column) from 1, every square covered."""
    numbers = [columns, rows, len(mines), 0, 0, 0, 0, 0]
    for row in range(1, rows + 1):
        for column in range(1, columns + 1):
            numbers += [-127, 1, 1 if (row, column) in mines else 0]
    save = os.path.join(os.path.dirname(GAME["exe"]), "daten", "Save.dat")
    with open(save, "w", newline="") as out:
        out.write("".join(f"{n}\r\n" for n in numbers))


def prepare_saved_game():
    """Five columns and three rows, mines on the two first squares of the
    first row and on the last square."""
    save_game(5, 3, {(1, 1), (1, 2), (3, 5)})


def read_saved_game():
    """The game in Save.dat: (columns, rows, mine count, mode, mines as
    (row, column) from 1)."""
    save = os.path.join(os.path.dirname(GAME["exe"]), "daten", "Save.dat")
    with open(save, newline="") as file:
        numbers = [int(line) for line in file.read().split()]
    columns, rows, mine_count, mode = numbers[:4]
    squares = numbers[8:]
    if len(squares) != 3 * columns * rows:
        raise ValueError(f"Save.dat holds {len(squares)} numbers for {columns} x {rows} squares")
    mines = {(index // columns + 1, index % columns + 1)
             for index in range(columns * rows) if squares[3 * index + 2] != 0}
    return columns, rows, mine_count, mode, mines


# The next level's message, as the game writes it and Orca reads it.
NEXT_LEVEL = re.compile(r"Nun m\u00fcssen auf (\d+) x (\d+) Felder,\s*(\d+) Minen")


def announced_level():
    """The size and mine count of the next level, from the last message
    Orca read of it."""
    for utterance in reversed(LOG.spoken):
        found = NEXT_LEVEL.search(utterance.text)
        if found:
            return tuple(int(n) for n in found.groups())
    fail("Orca never read the next level's message")


# To the first square of a new field, wherever the cursor was left: the
# first key may only bring a hidden cursor back, the second then moves it
# there. On the first square already, neither says anything.
TO_FIRST = ["ctrl+Home", "ctrl+Home"]


def keys_to(start, square):
    """The arrow keys from one square to another, both (row, column)."""
    (row, column), (to_row, to_column) = start, square
    vertical = ["Down" if to_row > row else "Up"] * abs(to_row - row)
    return vertical + ["Right" if to_column > column else "Left"] * abs(to_column - column)


def flag_every_mine(level):
    """The moments that win the level now in play: its size and mines as
    Orca's reading of the level's message says them, the mines' squares
    from the game file the level wrote at its start, each flagged in turn;
    the last flag brings the next level's message."""
    columns, rows, mine_count = announced_level()
    # The game writes the file as the level begins, right after the
    # message closes.
    end = time.monotonic() + 5
    while True:
        try:
            saved = read_saved_game()
        except (OSError, ValueError):
            saved = None
        if saved and saved[:4] == (columns, rows, mine_count, 1):
            break
        if time.monotonic() > end:
            fail(f"level {level}: Save.dat does not hold the {columns} x {rows} field with "
                 f"{mine_count} mines that the message told (it holds {saved and saved[:4]})")
        time.sleep(0.1)
    mines = sorted(saved[4])
    if len(mines) != mine_count:
        fail(f"level {level}: Save.dat has {len(mines)} mines, its header {mine_count}")
    say(f"level {level}: {columns} x {rows} squares, mines at (row, column) {mines}")
    moments = [
        Moment(f"level {level}: I", ["i"],
               must_contain=[f"Finden: {mine_count}", f"Bomben: {mine_count}",
                             f"Feld: {columns} mal {rows}"]),
    ]
    if not mines:
        # Nothing to flag: opening any square solves the level.
        return moments + [Moment(f"level {level}: Space solves it", TO_FIRST + ["space"],
                                 must_contain=["Nun m\u00fcssen auf"], within=2.0)]
    at = (1, 1)
    for number, mine in enumerate(mines, 1):
        last = number == len(mines)
        moments.append(Moment(
            f"level {level}: F on the mine in row {mine[0]}, column {mine[1]}",
            (TO_FIRST if number == 1 else []) + keys_to(at, mine) + ["f"],
            must_contain=["Nun m\u00fcssen auf"] if last else ["Fahne"],
            within=2.0 if last else PROMPT))
        at = mine
    return moments


def orca_major():
    try:
        from orca import orca_platform
        return int(orca_platform.version.split(".")[0])
    except (ImportError, ValueError, AttributeError):
        return 0


ORCA = orca_major()

# Orca 43 and Orca 48 read the whole row of a table outside a document
# whenever the row changes, going over every column to find those in
# view; a program cannot ask them otherwise. Orca+F11 switches to reading
# the cell alone.
ROW_GAP = "Up and Down read the whole row in view (Orca's row reading, Orca+F11 switches it)"
# Orca 43 also makes its braille line of the whole row in view at every
# move, display or not, asking the game for each cell in view (about 7 ms
# a cell): with 42 columns in view a move is spoken after about half a
# second even when Orca reads the cell alone. Orca 48's braille line
# follows the reading.
BRAILLE_ROW_WITHIN = 0.5 if ORCA >= 46 else 1.0
# Going from one menu to the next, Orca says the next menu's item but not
# the menu's name (the menu bar keeps the keyboard meanwhile, so the board
# is never read while a menu is open).
MENU_GAP = "the next menu's name is not said, only its item"
BOARD_IN_MENU = ["Spielfeld"]

# Orca 43 reads an edit's value once more as it takes the focus, cut short
# ("3 ausgewählt" for 30): the selection Qt 6.4 tells of is not yet the
# whole text.
EDIT_GAP = "an edit's value is said a second time, cut short"

MOMENTS = [
    # Starting a program takes longer than a second; the greeting must be
    # told as soon as it opens, every line of it and the notice.
    Moment("the greeting opens", act=start_game,
           must_contain=["Trabollin", "Willkommen zu", "Trabolin", "V 1.00",
                         "Die Trabolin-Entwickler", "kostenlos", "OK"],
           within=15.0),
    # "OK" plays its cue to the end before the dialog closes (about 0.7 s).
    Moment("Return closes the greeting; the main window", ["Return"],
           must_contain=["Trabollin", "Spielfeld"], within=2.0),
    # The first key only shows the cursor: the square and where it stands.
    Moment("the first arrow key shows the cursor", ["Right"],
           must_contain=["verdeckt", "Zeile 1, Spalte 1"]),
    Moment("one square right", ["Right"], must_contain=["verdeckt"]),
    Moment("one square down", ["Down"], must_contain=["verdeckt"], count_calls=True,
           must_not_contain=["verdeckt.\nverdeckt"], known_gap=ROW_GAP),
    Moment("one square up", ["Up"], must_contain=["verdeckt"],
           must_not_contain=["verdeckt.\nverdeckt"], known_gap=ROW_GAP),
    Moment("one square left", ["Left"], must_contain=["verdeckt"]),
    Moment("I tells the status", ["i"],
           must_contain=["Finden: 12", "Bomben: 12", "Feld: 15 mal 10"]),
    # The menus: each one's name and its highlighted item, and never the
    # board while a menu is open.
    Moment("F10 opens the menu \"Spiel\"", ["F10"], must_contain=["Information"],
           must_not_contain=["Spielfeld"]),
    Moment("Right: the menu \"Spielart\"", ["Right"], must_contain=["Steigend"],
           must_not_contain=BOARD_IN_MENU, wanted=["Spielart"], known_gap=MENU_GAP),
    Moment("Right: the menu \"Disk\"", ["Right"], must_contain=["Laden"],
           must_not_contain=BOARD_IN_MENU, before=prepare_saved_game, wanted=["Disk"],
           known_gap=MENU_GAP),
    Moment("Return on \"Laden\": the loaded field", ["Return"], must_contain=["verdeckt"]),
    # The new field kept the cursor on row 1, column 1.
    Moment("Right: row 1, column 2", ["Right"], must_contain=["verdeckt"]),
    Moment("I on the loaded field", ["i"],
           must_contain=["Finden: 3", "Bomben: 3", "Feld: 5 mal 3"]),
    Moment("to row 1, column 3", ["Right"], must_contain=["verdeckt"]),
    Moment("Space opens a count", ["space"], must_contain=["1"]),
    Moment("F on an opened square says it again", ["f"], must_contain=["1"]),
    Moment("to row 3, column 1", ["Down", "Down", "Home"], must_contain=["verdeckt"]),
    Moment("Return opens a flood", ["Return"], must_contain=["leer", "Felder ge\u00f6ffnet"]),
    Moment("to row 2, column 5", ["Up", "End"], must_contain=["verdeckt"]),
    Moment("F flags", ["f"], must_contain=["Fahne"]),
    Moment("F again: a question mark", ["f"], must_contain=["Fragezeichen"]),
    Moment("Ctrl+Space: covered again", ["ctrl+space"], must_contain=["verdeckt"]),
    Moment("Space on the first mine: the bonus's message", ["Up", "Home", "space"],
           must_contain=["Minenbonus"], within=2.0),
    Moment("Return closes the message: the board's square", ["Return"],
           must_contain=["Fahne"]),
    Moment("Space on the second mine: the loss", ["Right", "space"],
           must_contain=["verloren", "Zeile 1, Spalte 2"]),
    Moment("the status after the loss", ["i"], must_contain=["Finden:", "Bomben: 3"]),
    # The same field loaded again and won: every mine flagged.
    Moment("\"Laden\" again", ["F10", "Right", "Right", "Return"], must_contain=["verdeckt"],
           before=prepare_saved_game),
    Moment("F on the first mine", TO_FIRST + ["f"], must_contain=["Fahne"]),
    Moment("F on the second mine", ["Right", "f"], must_contain=["Fahne"]),
    Moment("F on the last mine: solved", ["ctrl+End", "f"], must_contain=["Gel\u00f6st"],
           within=2.0),
    Moment("Return closes the message: the board's square", ["Return"],
           must_contain=["Fahne"]),
    # The ascending game, three levels won: the first by opening its one
    # square, the next two by flagging their mines, each followed by the
    # next level's message.
    Moment("\"Steigend\": the first level", ["F10", "Right", "Return"],
           must_contain=["verdeckt"]),
    Moment("I in the first level", ["i"],
           must_contain=["Finden: 0", "Bomben: 0", "Feld: 1 mal 1", "Level: Schimpanse"]),
    Moment("level 1: Space solves it", TO_FIRST + ["space"], must_contain=["Nun m\u00fcssen auf"],
           within=2.0),
    Moment("Return closes the message: level 2", ["Return"], must_contain=["verdeckt"]),
    Moment("level 2", plan=lambda: flag_every_mine(2)),
    Moment("Return closes the message: level 3", ["Return"], must_contain=["verdeckt"]),
    Moment("level 3", plan=lambda: flag_every_mine(3)),
    Moment("Return closes the message: level 4", ["Return"], must_contain=["verdeckt"]),
    # The widest field, three rows of 250 columns, played at the cell
    # reading that the README tells players to switch on (Orca+F11): a move
    # down is spoken within half a second (Orca 48; Orca 43 within a
    # second, see BRAILLE_ROW_WITHIN). Then one move at Orca's default row
    # reading, which reads all 42 squares in view; Orca 48 takes seconds
    # for it, so it comes last.
    Moment("Orca+F11: Orca reads cells, not rows", ["Insert+F11"],
           must_contain=["Zelle vorlesen"]),
    Moment("\"Laden\": 250 columns", ["F10", "Right", "Right", "Return"],
           must_contain=["verdeckt"], within=2.0, before=lambda: save_game(250, 3, {(3, 250)})),
    Moment("250 columns: to row 1, column 2", TO_FIRST + ["Right"], must_contain=["verdeckt"]),
    # Where-am-I: the new field's size, not one a screen reader kept from
    # an earlier field.
    Moment("where am I on 250 columns", ["KP_Enter"], must_contain=["von 250", "von 3"]),
    Moment("250 columns: one square down, reading the cell", ["Down"], within=BRAILLE_ROW_WITHIN,
           count_calls=True, must_contain=["verdeckt"], must_not_contain=["verdeckt.\nverdeckt"]),
    Moment("250 columns: one square up, reading the cell", ["Up"], within=BRAILLE_ROW_WITHIN,
           must_contain=["verdeckt"], must_not_contain=["verdeckt.\nverdeckt"]),
    Moment("Orca+F11 again: Orca reads rows", ["Insert+F11"], must_contain=["Zeile vorlesen"]),
    Moment("250 columns: one square down, reading the row", ["Down"], must_contain=["verdeckt"],
           within=6.0, count_calls=True, must_not_contain=["verdeckt.\nverdeckt"],
           known_gap=ROW_GAP),
    # Back to cells; Orca answers the key once it is through with the row,
    # so that what comes next is not read behind it.
    Moment("Orca+F11: cells again", ["Insert+F11"], must_contain=["Zelle vorlesen"], within=6.0),
    # The field editor, from "Spielart" -> "Benutzerdeffiniert": its edits
    # in the order they stand, "OK" saying the field it made, and its box.
    Moment("the editor opens on \"Länge\"", ["F10", "Right", "Down", "Down", "Return"],
           must_contain=["Länge", "30", "Feld: 30 x 20 = 600 mit 25 Minen"], within=2.0,
           unwanted=["3 ausgewählt"], known_gap=EDIT_GAP),
    Moment("typing a new length", ["ctrl+a", "1", "2"], must_contain=[]),
    Moment("Tab: \"Breite\"", ["Tab"], must_contain=["Breite", "20"],
           unwanted=["2 ausgewählt"], known_gap=EDIT_GAP),
    Moment("Tab: \"Mienen\"", ["Tab"], must_contain=["Mienen", "25"],
           unwanted=["2 ausgewählt"], known_gap=EDIT_GAP),
    Moment("Tab: \"OK\"", ["Tab"], must_contain=["OK"]),
    Moment("Space on \"OK\": the field it made", ["space"],
           must_contain=["Feld: 12 x 20 = 240 mit 25 Minen"]),
    Moment("Tab on to the box", ["Tab", "Tab", "Tab", "Tab", "Tab"], must_contain=[]),
    Moment("Right in the box shows its cursor", ["Right"], must_contain=["Zeile 1, Spalte 1"]),
    Moment("Space in the box sets or takes away a mine", ["space"], must_contain=[],
           any_of=["Mine", "frei"]),
    Moment("Space again: the other way", ["space"], must_contain=[], any_of=["Mine", "frei"]),
]


def main():
    global LOG
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True, help="Orca's debug log, written line by line")
    parser.add_argument("--orca-pid", type=int, required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--game-log", required=True)
    parser.add_argument("--game-pid-file", required=True)
    args = parser.parse_args()
    GAME.update(exe=args.game, log=args.game_log, pid_file=args.game_pid_file)
    LOG = OrcaLog(args.log)
    ORIGIN[0] = now_of_day()

    say("waiting for Orca to say it is on")
    end = time.monotonic() + 40
    while not any("Bildschirmleser an" in u.text for u in LOG.spoken):
        if time.monotonic() > end:
            fail("Orca did not say \"Bildschirmleser an.\" within 40 s of its start")
        try:
            os.kill(args.orca_pid, 0)
        except OSError:
            fail("Orca ended at its start")
        listen(0.1)
    say(f"Orca is on after {LOG.spoken[0].at - ORIGIN[0]:.1f} s: '{LOG.spoken[0].text}'")
    until_quiet()

    played = 0
    try:
        for planned in MOMENTS:
            for moment in planned.plan() if planned.plan is not None else [planned]:
                play(moment)
                played += 1
    finally:
        game = GAME.get("process")
        if game is not None and game.poll() is None:
            game.terminate()
            try:
                game.wait(10)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()
    say(f"{played} moments spoken as they should be")
    print("1 passed, 0 failed", flush=True)


def play(moment):
    """Makes the moment and checks what Orca says of it."""
    if moment.before is not None:
        moment.before()

    def check():
        expect_spoken(moment.what, moment.keys, moment.must_contain, moment.within, moment.act,
                      moment.must_not_contain, moment.known_gap, moment.wanted, moment.any_of,
                      moment.unwanted)

    if not moment.count_calls:
        check()
        return
    with BusCalls(GAME["process"].pid) as calls:
        check()
    say(f"  calls from Orca into the game: {calls.summary()}")


if __name__ == "__main__":
    main()
