"""Plays the game with the screen reader Orca listening and checks what
Orca speaks, moment by moment: the greeting when it opens, the main
window after Return, the squares under the arrow keys.

Orca, started by orca-test.sh, writes a line to its debug log for every
utterance it sends to the speech synthesiser:

    22:18:05.123456 - SPEECH OUTPUT: 'verdeckt'{...the voice...}

OrcaLog reads these as they come. Each moment of play is one entry of
MOMENTS below: what is done (keys pressed with xdotool, or the game
started), the words Orca must say and those it must not. Each moment waits
until Orca has said its words, within a generous limit, so that a busy
machine makes the test slower, never red; how long Orca took is printed,
never checked. A moment where Orca stays silent, leaves out a word or says
a wrong one fails the test and prints everything Orca said.

Run by orca-test.sh inside a private X server, D-Bus session and
speech-dispatcher. Every wait is bounded.

    orca-by-ear.py --orca-version
prints the version of the installed Orca, or, for an Orca this test does
not know, says so in one line and exits with status 77 (skipped)."""

import argparse
import datetime
import os
import re
import subprocess
import sys
import threading
import time
from dataclasses import dataclass, field

import pyatspi

NAME = "orca"

# The Orcas this test knows, by their major version: Debian 12's and
# Debian 13's. They are started through the options and the settings
# folder these versions have (orca-test.sh), and what they say differs in
# places (their logs' key echo below, the known gaps); another Orca skips
# the test, saying so.
KNOWN_ORCAS = (43, 48)

# How long Orca may take to say what a moment asks for: a limit for a
# failure to show, not a measure; a busy machine only makes it slower.
LIMIT = 20.0
# The game's start, its greeting included.
START_LIMIT = 40.0


def say(text):
    print(f"{NAME}: {text}", flush=True)


# ---------------------------------------------------------------------------
# What Orca speaks

# Orca 43's key echo logs "'<key> <locks>' {voice}": a space ends the
# text, and one stands before the voice, which its speech of the screen
# lacks. Orca 48 puts the space before the voice of every line and strips
# the echo's text; there an echo is known by its words, the name of a key
# just pressed (ECHOES). Orca 43's flat review gives its words with a list
# of voices ("'verdeckt verdeckt'[{...}]").
SPEECH = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - SPEECH OUTPUT: "
                    r"'(.*)'( ?)(?:voice=\S+)?(?:\{.*\}|\[\{.*\}\])?\s*$", re.S)
STAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# A message that spans lines goes on in lines indented this far.
GOES_ON = " " * 18
# What else of Orca's log goes into the transcript, to tell why Orca said
# nothing: the game's windows as Orca is told they become active or not
# (Orca reads no window that is not active), and Orca reloading its
# settings, which drops a change made by a key such as Orca+F11.
WINDOW = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - EVENT MANAGER: window:(activate|deactivate) for "
                    r"\[([^|\]]+) \| ([^\]]*)\] in \[application \| Trabolin\]")
SETTINGS_LOADED = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - SETTINGS MANAGER: Loading settings")


# Orca's log stamps the time of day, without a date. Times here are
# seconds since the midnight before the test began, so that a run across
# midnight keeps its order: a stamp more than half a day before the last
# one belongs to the next day.
FIRST_MIDNIGHT = datetime.datetime.now().replace(hour=0, minute=0, second=0, microsecond=0)
LAST_STAMP = [(datetime.datetime.now() - FIRST_MIDNIGHT).total_seconds()]


def seconds_of_day(hours, minutes, seconds):
    at = int(hours) * 3600 + int(minutes) * 60 + float(seconds)
    while at < LAST_STAMP[0] - 43200:
        at += 86400
    LAST_STAMP[0] = max(LAST_STAMP[0], at)
    return at


def after(start, at):
    """Seconds from start to at, both by the clock of the day, which starts
    again at midnight."""
    return (at - start + 43200) % 86400 - 43200


def now_of_day():
    return (datetime.datetime.now() - FIRST_MIDNIGHT).total_seconds()


@dataclass
class Utterance:
    at: float  # seconds since the first midnight, by Orca's clock stamp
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
        self.windows = []  # (seconds of day, "activate" or "deactivate", role, name)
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
            return
        at = seconds_of_day(*entry[:15].split(":"))
        window = WINDOW.match(entry)
        if window:
            self.windows.append((at,) + window.groups())
            self.transcript.append((at, "window {}d: [{} | {}]".format(*window.groups())))
        elif SETTINGS_LOADED.match(entry):
            self.transcript.append((at, "Orca loads its settings"))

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
        return [u for u in self.spoken if not u.key_echo and after(start, u.at) >= 0 and
                (until is None or after(until, u.at) <= 0)]

    def print_transcript(self, origin):
        say("everything Orca said (seconds since Orca started):")
        for at, line in self.transcript:
            print(f"  {at - origin:8.3f}  {line}", flush=True)


LOG = None
ORIGIN = [0.0]
ORCA_VERSION = [None]  # the installed Orca's, as installed_orca() tells it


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
              "Tab": ["Tabulator", "Tab"], "F10": ["F10"], "Escape": ["Escape", "Esc"],
              "Caps_Lock": ["Feststelltaste"]}


# Orca's own modifier keys (Insert in its desktop layout, Caps Lock in its
# laptop layout), and when press() last pressed one (time.monotonic()).
ORCA_KEYS = ("Insert", "Caps_Lock")
ORCA_KEY_PRESSED = [None]


def press(keys):
    """Presses the keys one after another; a name with spaces in it ("KP_Enter
    KP_Enter") is pressed by one xdotool call, its keys in quick succession,
    as a double press must be."""
    for name in keys:
        parts = re.split(r"[+ ]", name)
        for part in parts:
            ECHOES.update(ECHO_NAMES.get(part, [part] if len(part) == 1 else []))
        subprocess.run(["xdotool", "key"] + name.split(), check=True)
        if any(part in ORCA_KEYS for part in parts):
            ORCA_KEY_PRESSED[0] = time.monotonic()


def spoken_after(keys, enough, act=None, limit=LIMIT):
    """Presses the keys (or does act()), waits until what Orca said since
    is enough (enough(texts) is true) or the limit has passed, and then
    until Orca falls quiet; gives back what Orca said meanwhile, each
    utterance with how long after the keys it began. Orca's echo of the
    keys is left out: it tells nothing of the game."""
    until_quiet(0.3, 3.0)
    LOG.note("keys " + " ".join(keys) if keys else "(nothing pressed)")
    start = now_of_day()
    if act is not None:
        act()
    else:
        press(keys)
    end = time.monotonic() + limit
    while time.monotonic() < end and not enough([u.text for u in LOG.since(start)]):
        listen(0.05)
    if LOG.since(start):
        until_quiet()
    return [(u.text, after(start, u.at)) for u in LOG.since(start)]


def fail(text):
    say(f"FAILED: {text}")
    game = GAME.get("process")
    if game is not None and game.poll() is not None:
        say(f"the game ended with exit status {game.returncode}")
    frames = [i for i, (_, _, role, _) in enumerate(LOG.windows) if role == "frame"]
    if frames and LOG.windows[frames[-1]][1] == "deactivate" and \
            not any(kind == "activate" for _, kind, _, _ in LOG.windows[frames[-1]:]):
        at, _, _, name = LOG.windows[frames[-1]]
        say(f"the game's main window \"{name}\" was told inactive at {at - ORIGIN[0]:.3f} s "
            "(the times below), and no window of the game active since: Orca reads no "
            "window that is not active")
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


# ---------------------------------------------------------------------------
# Words said

class Alone(str):
    """Words that Orca must say as an utterance of their own, its word for
    a notification and the closing full stop aside: a square's face "1",
    not the 1 of "Zeile 1, Spalte 3"."""


# What Orca 43 puts before a notification's words.
NOTIFICATION_WORDS = ("Benachrichtigung ",)


def _as_words(words):
    """A pattern for the words as whole words: never a part of a longer
    word, nor of a longer number ("1" is not in "10", "1,30" or "1.00")."""
    pattern = re.escape(words)
    if re.match(r"\w", words):
        pattern = r"(?<!\w)" + (r"(?<!\d[.,])" if words[0].isdigit() else "") + pattern
    if re.search(r"\w$", words):
        pattern += r"(?!\w)" + (r"(?![.,]\d)" if words[-1].isdigit() else "")
    return re.compile(pattern)


def _bare(text):
    text = text.strip()
    for lead in NOTIFICATION_WORDS:
        if text.startswith(lead):
            text = text[len(lead):]
    return text.rstrip(".").strip()


def said(texts, words):
    """Whether the utterances (texts, in order) say the words: as whole
    words anywhere (a line break stands between two utterances), or, for
    Alone, as one utterance of their own."""
    if isinstance(words, Alone):
        return any(_bare(text) == words for text in texts)
    return _as_words(words).search("\n".join(texts)) is not None


def times_said(texts, words):
    """How often the utterances say the words (as said() finds them)."""
    if isinstance(words, Alone):
        return sum(_bare(text) == words for text in texts)
    return len(_as_words(words).findall("\n".join(texts)))


def listed(words):
    return ", ".join("'" + w.replace("\n", "\\n") + "'" +
                     (" alone" if isinstance(w, Alone) else "") for w in words)


def expect_spoken(moment):
    """Makes the moment (its keys, or its act) and checks what Orca says:
    something, every word of must_contain, none of must_not_contain, none
    of the words that show one of the game's faults; a known gap is named
    when it shows. Says what Orca said either way."""
    def enough(texts):
        return bool(texts) and all(said(texts, w) for w in moment.must_contain)

    spoken = spoken_after(moment.keys, enough, moment.act, moment.limit)
    texts = [text for text, _ in spoken]
    label = " ".join(moment.keys) if moment.keys else "-"
    what = moment.what
    say(f"{what} [{label}]: {quoted(spoken)}")
    if not spoken and moment.silent_gap:
        say(f"  KNOWN GAP, not a failure here: {moment.silent_gap}")
    elif not spoken:
        fail(f"{what}: Orca said nothing within {moment.limit:g} s after [{label}]")
    for words, fault in moment.faults:
        shown = [w for w in words if said(texts, w)]
        if shown:
            fail(f"{what}: the game's fault: {fault} (Orca said {listed(shown)} after [{label}])")
    missing = [w for w in moment.must_contain if not said(texts, w)]
    if missing:
        fail(f"{what}: Orca did not say {listed(missing)} within {moment.limit:g} s "
             f"after [{label}]")
    wrong = [w for w in moment.must_not_contain if said(texts, w)]
    if wrong:
        fail(f"{what}: Orca said {listed(wrong)} after [{label}]")
    repeated = [(w, times_said(texts, w)) for w in moment.once if times_said(texts, w) != 1]
    twice_gap = moment.twice_gap.get(orca_major(ORCA_VERSION[0]))
    if repeated and twice_gap and all(n == 2 for _, n in repeated):
        say(f"  KNOWN GAP, not a failure here: {twice_gap} (" +
            ", ".join(f"{listed([w])} {n} times" for w, n in repeated) + ")")
    elif repeated:
        fail(f"{what}: Orca said " + ", ".join(f"{listed([w])} {n} times" for w, n in repeated) +
             f" after [{label}], not once")
    if moment.check is not None:
        moment.check(spoken)
    if moment.known_gap:
        shown = [w for w in moment.unwanted if said(texts, w)] + \
                [w for w in moment.wanted if not said(texts, w)]
        if shown:
            say(f"  KNOWN GAP, not a failure here: {moment.known_gap} ({listed(shown)})")
        else:
            say(f"  the known gap did not show this time: {moment.known_gap}")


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
        self.lines = []  # what the monitor printed
        self.seen = threading.Condition()
        self.reader = None
        self.listening = self.complete = False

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

    def _read(self):
        for line in self.monitor.stdout:
            with self.seen:
                self.lines.append(line)
                self.seen.notify_all()

    def _wait_for_line(self, pattern, limit=10.0):
        """Waits until the monitor has printed a line that matches; False
        when it has not within the limit."""
        end = time.monotonic() + limit
        with self.seen:
            while not any(re.search(pattern, line) for line in self.lines):
                if time.monotonic() >= end:
                    return False
                self.seen.wait(0.1)
        return True

    def __enter__(self):
        self.cpu = self._cpu_seconds()
        self.address = self._bus_address()
        if self.address:
            self.monitor = subprocess.Popen(
                ["dbus-monitor", "--address", self.address, "type='method_call'"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
            self.reader = threading.Thread(target=self._read, daemon=True)
            self.reader.start()
            # The bus takes its name away once it has made it a monitor.
            self.listening = self._wait_for_line(r"member=NameLost$")
        return self

    def __exit__(self, *error):
        if self.monitor is None:
            return False
        cpu = self._cpu_seconds()
        self.cpu = None if cpu is None or self.cpu is None else cpu - self.cpu
        # A call of the test's own, the last the monitor sees: once it is
        # printed, so is every call before it.
        subprocess.run(["dbus-send", f"--bus={self.address}", "--print-reply",
                        "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                        "org.freedesktop.DBus.GetId"], capture_output=True, timeout=10)
        self.complete = self._wait_for_line(r"member=GetId$")
        self.monitor.terminate()
        self.monitor.wait(10)
        self.reader.join(10)
        output = "".join(self.lines)
        calls = re.findall(r"^method call .*? -> destination=(\S+) .*?member=(\S+)$", output, re.M)
        pids = {name: self._pid_of(name) for name in {d for d, _ in calls}}
        for destination, member in calls:
            if pids.get(destination) == self.pid:
                self.calls[member] = self.calls.get(member, 0) + 1
        return False

    def summary(self):
        if self.monitor is None:
            return "could not be counted (no accessibility bus address)"
        if not (self.listening and self.complete):
            return "could not be counted (dbus-monitor did not answer within 10 s)"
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
    # Words Orca must say (whole words, said() above); with none, Orca must
    # say something.
    must_contain: list = field(default_factory=list)
    act: object = None  # instead of keys: a function that makes the moment
    limit: float = LIMIT  # seconds Orca may take to say them
    count_calls: bool = False  # tell how many calls Orca made into the game
    must_not_contain: list = field(default_factory=list)  # words Orca must not say
    # Why this Orca cannot speak the moment as it should. The moment is
    # checked all the same (must_contain, must_not_contain); the gap shows
    # as `wanted` words left out or `unwanted` words said, and is named
    # then.
    known_gap: str = ""
    wanted: list = field(default_factory=list)
    unwanted: list = field(default_factory=list)
    # The game's own faults the moment would show: (words, what the game
    # did wrong); Orca saying any of the words fails it with that message.
    faults: list = field(default_factory=list)
    before: object = None  # a function run first (a file to prepare)
    once: list = field(default_factory=list)  # words Orca must say exactly once
    # Why this Orca may say nothing at all here (the moment's other checks
    # hold all the same).
    silent_gap: str = ""
    # Why an Orca (by its major version) may say the words of `once` twice,
    # never more, here.
    twice_gap: dict = field(default_factory=dict)
    # A function run once Orca has spoken, given what it said (as
    # spoken_after gives it); it checks the game further and fails the test
    # itself.
    check: object = None
    # Instead of a moment of its own: a function that gives the moments to
    # play here, made from what the game and Orca have told so far (a
    # level's mines are known only once the level has begun).
    plan: object = None

    def __post_init__(self):
        if self.known_gap and not self.must_contain:
            raise ValueError(f"{self.what}: a known gap still needs the words the moment is for")
        if self.known_gap and not (self.wanted or self.unwanted):
            raise ValueError(f"{self.what}: a known gap needs the words that show it")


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


# A solved field's box and the next level's show their text between stars
# (" * * *  Gel\u00f6st !  * * *"); a screen reader hears it without them,
# where Orca would say each star.
UNDECORATED = ["Stern", "*"]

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
    end = time.monotonic() + LIMIT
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
                                 must_contain=["Nun m\u00fcssen auf"],
                                 must_not_contain=UNDECORATED)]
    at = (1, 1)
    for number, mine in enumerate(mines, 1):
        last = number == len(mines)
        moments.append(Moment(
            f"level {level}: F on the mine in row {mine[0]}, column {mine[1]}",
            (TO_FIRST if number == 1 else []) + keys_to(at, mine) + ["f"],
            must_contain=["Nun m\u00fcssen auf"] if last else ["Fahne"],
            must_not_contain=UNDECORATED if last else []))
        at = mine
    return moments


def installed_orca():
    """The version of the Orca this Python imports ("43.1"), or None."""
    try:
        from orca import orca_platform
        return str(orca_platform.version)
    except (ImportError, AttributeError):
        return None


def orca_major(version):
    try:
        return int(version.split(".")[0])
    except (AttributeError, ValueError):
        return 0


# Orca 43 and Orca 48 read the whole row of a table outside a document
# whenever the row changes, going over every column to find those in
# view; a program cannot ask them otherwise. Orca+F11 switches to reading
# the cell alone. The square's face is said all the same.
ROW_GAP = "Up and Down read the whole row in view (Orca's row reading, Orca+F11 switches it)"
ROW_READ = ["verdeckt.\nverdeckt"]
# Orca 43 also makes its braille line of the whole row in view at every
# move, display or not, asking the game for each cell in view (about 7 ms
# a cell): with 42 columns in view a move is spoken after about half a
# second even when Orca reads the cell alone (the times printed show it).
# Orca 48's braille line follows the reading.
#
# While a menu is open the board is never read: going from one menu to
# the next, the menu bar keeps the keyboard meanwhile.
BOARD_IN_MENU = ["Spielfeld"]

# Orca 43 reads an edit's value once more as it takes the focus, cut short
# ("3 ausgewählt" for 30): the selection Qt 6.4 tells of is not yet the
# whole text.
EDIT_GAP = "an edit's value is said a second time, cut short"

# The editor's caption names the squares in view ("1,30  -  1,20" as it
# opens on 30 columns and 20 rows, "1,12  -  1,20" once "OK" made 12
# columns): it is read once, as the editor opens, and never again while
# the editor is used; so is the summary "OK" writes.
EDITOR_CAPTION = "1,30  -  1,20"
EDITOR_CAPTIONS = [EDITOR_CAPTION, "1,12  -  1,20"]
EDITOR_SUMMARY = "Feld: 12 x 20 = 240 mit 0 Minen"
# Orca 48 reads the editor as it opens from the menu, then the main window
# is told active again for a moment as the menu closes, and the editor,
# active once more, is read again.
EDITOR_OPEN_GAP = {48: "the editor is read twice as it opens from the menu (the main window is "
                       "told active for a moment between)"}

# Orca's where-am-I key is keypad Enter. No key Orca binds may act on the
# board while a screen reader listens; had it opened the square, Orca
# would read opened squares ("leer", the flood's count, the solved field)
# where the moves after it find covered ones.
OPENED_BY_WHERE_AM_I = (["leer", "Felder ge\u00f6ffnet", "Gel\u00f6st"],
                        "the where-am-I key (KP_Enter) opened the square; no key that Orca "
                        "binds may act on the board while a screen reader listens")

# Orca 43 keeps its Orca key (Insert in the desktop layout) and hands on a
# key held with it that is no command of its own as if it were pressed
# alone: Insert+Return as Return, which would open the square (a 1 there).
OPENED_BY_ORCA_KEY = ([Alone("1"), "Felder ge\u00f6ffnet"],
                      "Insert+Return opened the square; a key held with the Orca key must "
                      "never act on the board while a screen reader listens")

# The menus by ear, one key at a time, each waiting for the words Orca
# says, as a player listens before the next key: (key, where it leads, the
# words Orca says there: the highlighted item, and the menu's name where a
# menu opens).
F10_SPIEL = ("F10", "the menu \"Spiel\"", ["Information", "Men\u00fc Spiel"])
RIGHT_SPIELART = ("Right", "the menu \"Spielart\"", ["Steigend", "Men\u00fc Spielart"])
RIGHT_DISK = ("Right", "the menu \"Disk\"", ["Laden", "Men\u00fc Disk"])
DOWN_ZUFALL = ("Down", "\"Zufallsgr\u00f6\u00dfe\"", ["Zufallsgr\u00f6\u00dfe"])
DOWN_EDITOR = ("Down", "\"Benutzerdeffiniert\"", ["Benutzerdeffiniert"])


def through_menus(what, steps, before=None):
    """The moments of going through the menus: each key, its words said and
    the board never read while a menu is open."""
    return [Moment(f"{what}: {key}, {where}", [key], must_contain=words,
                   must_not_contain=BOARD_IN_MENU, before=before if number == 0 else None)
            for number, (key, where, words) in enumerate(steps)]


# ---------------------------------------------------------------------------
# The field as the game shows it to every accessibility client: the board's
# squares read through AT-SPI (each square's name is its face, from the
# game's own field), and the square the board's cursor is on (its focused
# cell).

def _children(accessible):
    try:
        return [child for child in accessible if child is not None]
    except Exception:  # an object that went away
        return []


def _find(root, test, depth=0):
    """The first object below root that passes test; tables are not entered."""
    for child in _children(root):
        try:
            if test(child):
                return child
            entered = depth < 25 and child.getRole() != pyatspi.ROLE_TABLE
        except Exception:
            continue
        found = _find(child, test, depth + 1) if entered else None
        if found is not None:
            return found
    return None


def board_table():
    """The board "Spielfeld" as AT-SPI shows it: its Table interface."""
    pid = GAME["process"].pid
    end = time.monotonic() + LIMIT
    while time.monotonic() < end:
        for app in _children(pyatspi.Registry.getDesktop(0)):
            try:
                if app.get_process_id() != pid:
                    continue
            except Exception:
                continue
            board = _find(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and
                          a.name == "Spielfeld")
            if board is not None:
                return board.queryTable()
        time.sleep(0.1)
    fail(f"AT-SPI shows no board \"Spielfeld\" of the game within {LIMIT:g} s")


def field_state():
    """The field through AT-SPI: its size, every square's name row by row,
    and the square (row, column) from 1 that has the focus, or None."""
    table = board_table()
    rows, columns = table.nRows, table.nColumns
    names, focused = [], None
    for row in range(rows):
        for column in range(columns):
            cell = table.getAccessibleAt(row, column)
            names.append(cell.name)
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                focused = (row + 1, column + 1)
    return rows, columns, tuple(names), focused


def opened_squares():
    """How many squares AT-SPI shows opened: every name but a covered,
    flagged or questioned square's."""
    table = board_table()
    closed = ("verdeckt", "Fahne", "Fragezeichen")
    return sum(table.getAccessibleAt(row, column).name not in closed
               for row in range(table.nRows) for column in range(table.nColumns))


def changes(before, after):
    """What differs between two field states, in words; empty if nothing."""
    if before[:2] != after[:2]:
        return [f"the field is {after[1]} x {after[0]}, it was {before[1]} x {before[0]}"]
    columns = before[1]
    found = [f"row {i // columns + 1}, column {i % columns + 1} reads '{new}', it read '{old}'"
             for i, (old, new) in enumerate(zip(before[2], after[2])) if old != new]
    if before[3] != after[3]:
        found.append(f"the cursor is on {after[3]}, it was on {before[3]}")
    return found


FIELD = {}  # the field as last taken: "state"


def take_field(square):
    """A check: the field as it stands, kept for field_unchanged, with the
    cursor on the square (row, column) that the keys led to."""
    def check(_spoken):
        FIELD["state"] = field_state()
        if FIELD["state"][3] != square:
            fail(f"AT-SPI shows the cursor on {FIELD['state'][3]}, the keys led it to {square}")
    return check


def field_unchanged(what):
    """A check: through AT-SPI, every square reads as it did and the cursor
    stands where it stood."""
    def check(_spoken):
        found = changes(FIELD["state"], field_state())
        if found:
            fail(f"{what} changed the field: " + "; ".join(found[:8]) +
                 (f" and {len(found) - 8} more" if len(found) > 8 else ""))
    return check


# Orca's keys on the keypad in its desktop layout, Num Lock off, as X names
# them: where-am-I (Enter), once and pressed twice quickly (the detailed
# one), and flat review: lines (7, 8, 9), words (4, 5, 6), characters (1, 2,
# 3), leaving review (minus, after the keys before it entered it) and
# reading all (plus). Orca answers each; none may reach the board.
# In Orca's laptop layout, where-am-I is Caps Lock+Return.
WHERE_AM_I_KEYS = {"desktop": "KP_Enter", "laptop": "Caps_Lock+Return"}
LAYOUT = ["desktop"]  # the layout Orca was started in (--layout)


def where_am_i():
    key = WHERE_AM_I_KEYS[LAYOUT[0]]
    return [("where-am-I", key), ("where-am-I twice", f"{key} {key}")]
FLAT_REVIEW = [("previous line", "KP_Home"), ("this line", "KP_Up"), ("next line", "KP_Prior"),
               ("previous word", "KP_Left"), ("this word", "KP_Begin"),
               ("next word", "KP_Right"), ("previous character", "KP_End"),
               ("this character", "KP_Down"), ("next character", "KP_Next"),
               ("leaving flat review", "KP_Subtract"), ("reading all", "KP_Add")]
# Orca 48 starts reading all from the focused cell and finds nothing to
# read in a table cell outside a document: it says nothing.
SAY_ALL_GAP = "Orca 48 reads nothing on reading all from a table cell"
# A field on which any opened square floods: six columns, four rows, one
# mine in the last corner; the keys are pressed with the cursor on row 2,
# column 3.
KEYPAD_FIELD = (6, 4, {(4, 6)})
KEYPAD_SQUARE = (2, 3)
# Where a keypad key had opened a square, Orca would read the flood or the
# solved field.
OPENED_BY_KEYPAD = (["Felder ge\u00f6ffnet", "Gel\u00f6st"],
                    "a keypad key opened a square; no key that Orca binds may act on the "
                    "board while a screen reader listens")


def keypad_field():
    """The moments that load the keypad's field and take it as it stands,
    with the cursor on its square."""
    columns, rows, mines = KEYPAD_FIELD
    return through_menus("\"Laden\" for the keypad", [F10_SPIEL, RIGHT_SPIELART, RIGHT_DISK],
                         before=lambda: save_game(columns, rows, mines)) + [
        Moment("\"Laden\": Return, the keypad's field", ["Return"], must_contain=["verdeckt"]),
        Moment("to row 2, column 3", TO_FIRST + keys_to((1, 1), KEYPAD_SQUARE),
               must_contain=["verdeckt"], check=take_field(KEYPAD_SQUARE)),
    ]


WHERE_AM_I_WORDS = [f"von {KEYPAD_FIELD[0]}", f"von {KEYPAD_FIELD[1]}"]


def keypad_moments():
    """The moments of Orca's keypad keys on the board: each answered by
    Orca, and the field as it was afterwards, through AT-SPI and by the
    game's own answers to the moves around the square."""
    review = [Moment(f"flat review: {what} on the board", [key], faults=[OPENED_BY_KEYPAD],
                     check=field_unchanged(f"flat review's {what}"),
                     **(dict(silent_gap=SAY_ALL_GAP, limit=5.0) if key == "KP_Add" else {}))
              for what, key in FLAT_REVIEW]
    return keypad_field() + where_am_i_moments() + review + still_covered()


def where_am_i_moments():
    return [Moment(f"{what} on the board", [key], must_contain=WHERE_AM_I_WORDS,
                   faults=[OPENED_BY_WHERE_AM_I], check=field_unchanged(what))
            for what, key in where_am_i()]


# The game takes the Orca key as held for at most this long after its
# press when its release does not come (ScreenReaderModifier::kHeldAtMost):
# Orca 48 in its laptop layout hands each press of Caps Lock on to the game
# and keeps its release. A key pressed sooner after Orca's keys is the
# screen reader's, and the board leaves it alone.
ORCA_KEY_HELD_AT_MOST = 1.0


def past_the_orca_keys_hold():
    """Waits out what is left of the game's hold of the Orca key since its
    last press, saying how long ago that was: the player's next key after
    that is the board's, released or not."""
    if ORCA_KEY_PRESSED[0] is None:
        return
    since = time.monotonic() - ORCA_KEY_PRESSED[0]
    left = ORCA_KEY_HELD_AT_MOST - since
    say(f"  the Orca key was pressed {since:.2f} s ago" +
        (f"; waiting {left:.2f} s more, the game's hold of it" if left > 0 else ""))
    if left > 0:
        time.sleep(left + 0.05)


def cursor_on(square):
    """A check: AT-SPI shows the cursor on the square (row, column)."""
    def check(_spoken):
        focused = field_state()[3]
        if focused != square:
            fail(f"AT-SPI shows the cursor on {focused}, the key led it to {square}")
    return check


def still_covered():
    """The game's own answers after Orca's keys: the square beside it and
    the square itself still covered, the cursor moving to it and back."""
    row, column = KEYPAD_SQUARE
    return [Moment("after Orca's keys: one square right, covered", ["Right"],
                   before=past_the_orca_keys_hold, must_contain=["verdeckt"],
                   faults=[OPENED_BY_WHERE_AM_I], check=cursor_on((row, column + 1))),
            Moment("after Orca's keys: back, still covered", ["Left"],
                   must_contain=["verdeckt"], faults=[OPENED_BY_WHERE_AM_I],
                   check=field_unchanged("the moves after Orca's keys"))]


def laptop_moments():
    """With Orca in its laptop layout: where-am-I once and twice on the
    board, the field as it was, and the board's answers to the arrow keys
    after it."""
    return MOMENTS[:3] + keypad_field() + where_am_i_moments() + still_covered()


# A large field for a flood: 50 columns, 30 rows, a wall of mines down
# column 41. Return on row 1, column 1 opens the 40 columns before the wall,
# about 10 s of animation.
FLOOD_WALL = 41
FLOOD_FIELD = (50, 30, {(row, FLOOD_WALL) for row in range(1, 31)})
FLOOD = {}  # the times (seconds of day) of the keys pressed, what AT-SPI showed
# How long the flood's animation may take: a limit for a failure to show.
FLOOD_LIMIT = 120.0
FLOOD_COUNT = re.compile(r"(\d+) Felder ge\u00f6ffnet")


# The series (ORCA_SERIES=N, tools/orca-where-am-i-series.sh, not part of
# the test): where-am-I once and twice, N tries each, the field taken
# through AT-SPI after each; a try that changed it is counted, and the field
# is loaded anew for the next.
SERIES = {}  # what -> tries that changed the field


def series_try(what, key, number, tries):
    def counted(_spoken):
        found = changes(FIELD["state"], field_state())
        if found:
            SERIES[what] = SERIES.get(what, 0) + 1
            FIELD["changed"] = True
            say(f"  try {number}: the field changed: " + "; ".join(found[:3]))
        if number == tries:
            say(f"SERIES: {what}: the field changed in {SERIES.get(what, 0)} of {tries} tries")

    again = keypad_field() if FIELD.pop("changed", False) else []
    return again + [Moment(f"{what}, try {number} of {tries}", [key],
                           must_contain=WHERE_AM_I_WORDS, check=counted)]


def series_moments(tries):
    return MOMENTS[:3] + [Moment("the keypad's field", plan=keypad_field)] + [
        Moment(f"{what}, try {number}",
               plan=lambda what=what, key=key, number=number: series_try(what, key, number, tries))
        for what, key in where_am_i() for number in range(1, tries + 1)]


def flood_with_a_key():
    """Return opens the flood; once Orca has said the first face, End (to
    the row's last square, covered behind the wall) is pressed while the
    flood runs. As soon as Orca answers End, the squares before the wall,
    the flood's farthest, are read through AT-SPI: had End acted while the
    flood ran, some of them would still be covered."""
    FLOOD["return"] = now_of_day()
    press(["Return"])
    end = time.monotonic() + LIMIT
    while time.monotonic() < end and \
            not said([u.text for u in LOG.since(FLOOD["return"])], "leer"):
        listen(0.02)
    FLOOD["end"] = now_of_day()
    press(["End"])
    end = time.monotonic() + FLOOD_LIMIT
    while time.monotonic() < end and \
            not said([u.text for u in LOG.since(FLOOD["end"])], "verdeckt"):
        listen(0.02)
    table = board_table()
    FLOOD["covered then"] = [row + 1 for row in range(table.nRows)
                             if table.getAccessibleAt(row, FLOOD_WALL - 2).name == "verdeckt"]


def check_flood(spoken):
    """The first face before the count, End acted on after the flood, and
    the count Orca said equal to the squares AT-SPI shows opened."""
    times = {}
    for text, after in spoken:
        for key, words in (("face", "leer"), ("count", "Felder ge\u00f6ffnet")):
            if key not in times and said([text], words):
                times[key] = (after, text)
    face_at, face = times["face"]
    count_at, count_text = times["count"]
    end_at = FLOOD["end"] - FLOOD["return"]
    say(f"  the flood: the first face after {face_at:.2f} s, End pressed after {end_at:.2f} s, "
        f"the count after {count_at:.2f} s")
    if face == count_text or face_at >= count_at:
        fail("the flood: its first face was said only with its count, when it had ended "
             f"('{face}' +{face_at:.2f} s)")
    if end_at >= count_at:
        fail(f"the flood had ended (+{count_at:.2f} s) before End was pressed "
             f"(+{end_at:.2f} s): no key was pressed during it")
    answers = [(text, after) for text, after in spoken
               if after > end_at and said([text], "verdeckt")]
    if not answers:
        fail("the flood: End pressed during it was not acted on after it")
    covered = FLOOD["covered then"]
    if covered:
        fail(f"the flood: End was acted on while the flood ran (Orca's answer "
             f"{quoted(answers[:1])}): as it came, AT-SPI showed column {FLOOD_WALL - 1} "
             f"still covered in rows {covered}")
    say(f"  End's answer after {answers[0][1]:.2f} s, "
        f"{'after' if answers[0][1] >= count_at else 'just before'} the count; as it came, "
        f"every square the flood opens was open")
    heard = int(FLOOD_COUNT.search(count_text).group(1))
    opened = opened_squares()
    say(f"  Orca said {heard} squares opened, AT-SPI shows {opened} opened")
    if heard != opened:
        fail(f"the flood: Orca said '{count_text}', and AT-SPI shows {opened} squares opened")


def flood_moments():
    columns, rows, mines = FLOOD_FIELD
    return through_menus("\"Laden\" for a flood", [F10_SPIEL, RIGHT_SPIELART, RIGHT_DISK],
                         before=lambda: save_game(columns, rows, mines)) + [
        Moment("\"Laden\": Return, the flood's field", ["Return"], must_contain=["verdeckt"]),
        Moment("to row 1, column 1", TO_FIRST, must_contain=["verdeckt"]),
        Moment("Return opens a large flood, End pressed during it", act=flood_with_a_key,
               must_contain=["leer", "Felder ge\u00f6ffnet", "verdeckt"], limit=FLOOD_LIMIT,
               check=check_flood),
    ]


MOMENTS = [
    # Starting a program takes a while; the greeting must be told as it
    # opens, every line of it and the notice.
    Moment("the greeting opens", act=start_game,
           must_contain=["Trabollin", "Willkommen zu", "Trabolin", "V 1.00",
                         "Die Trabolin-Entwickler", "kostenlos", "OK"],
           limit=START_LIMIT),
    # "OK" plays its cue to the end before the dialog closes (about 0.7 s).
    Moment("Return closes the greeting; the main window", ["Return"],
           must_contain=["Trabollin", "Spielfeld"]),
    # The first key only shows the cursor: the square and where it stands.
    Moment("the first arrow key shows the cursor", ["Right"],
           must_contain=["verdeckt", "Zeile 1, Spalte 1"]),
    Moment("one square right", ["Right"], must_contain=["verdeckt"]),
    Moment("one square down", ["Down"], must_contain=["verdeckt"], count_calls=True,
           unwanted=ROW_READ, known_gap=ROW_GAP),
    Moment("one square up", ["Up"], must_contain=["verdeckt"], unwanted=ROW_READ,
           known_gap=ROW_GAP),
    Moment("one square left", ["Left"], must_contain=["verdeckt"]),
    Moment("I tells the status", ["i"],
           must_contain=["Finden: 12", "Bomben: 12", "Feld: 15 mal 10"]),
    # The menus: each one's name and its highlighted item, and never the
    # board while a menu is open.
    *through_menus("\"Laden\"", [F10_SPIEL, RIGHT_SPIELART, RIGHT_DISK],
                   before=prepare_saved_game),
    Moment("Return on \"Laden\": the loaded field", ["Return"], must_contain=["verdeckt"]),
    # The new field kept the cursor on row 1, column 1.
    Moment("Right: row 1, column 2", ["Right"], must_contain=["verdeckt"]),
    Moment("I on the loaded field", ["i"],
           must_contain=["Finden: 3", "Bomben: 3", "Feld: 5 mal 3"]),
    Moment("to row 1, column 3", ["Right"], must_contain=["verdeckt"]),
    # A key held with the Orca key is Orca's: back and forth after it, once
    # Orca is quiet, the square is still covered. Each move waits for its
    # own words: Orca 48 takes two focus changes in quick succession as
    # one, and says nothing when the last one comes back to the cell it
    # last read.
    Moment("Insert+Return, then one square left", ["Left"],
           before=lambda: press(["Insert+Return"]), must_contain=["verdeckt"],
           faults=[OPENED_BY_ORCA_KEY]),
    Moment("Insert+Return leaves the square covered", ["Right"], must_contain=["verdeckt"],
           faults=[OPENED_BY_ORCA_KEY]),
    # The square's face, said on its own: a 1 within other words (a place,
    # the 10 of a size) is not it.
    Moment("Space opens a count", ["space"], must_contain=[Alone("1")]),
    Moment("F on an opened square says it again", ["f"], must_contain=[Alone("1")]),
    Moment("to row 3, column 1", ["Down", "Down", "Home"], must_contain=["verdeckt"]),
    Moment("Return opens a flood", ["Return"], must_contain=["leer", "Felder ge\u00f6ffnet"]),
    Moment("to row 2, column 5", ["Up", "End"], must_contain=["verdeckt"]),
    Moment("F flags", ["f"], must_contain=["Fahne"]),
    Moment("F again: a question mark", ["f"], must_contain=["Fragezeichen"]),
    Moment("Ctrl+Space: covered again", ["ctrl+space"], must_contain=["verdeckt"]),
    Moment("Space on the first mine: the bonus's message", ["Up", "Home", "space"],
           must_contain=["Minenbonus"]),
    Moment("Return closes the message: the board's square", ["Return"],
           must_contain=["Fahne"]),
    Moment("Space on the second mine: the loss", ["Right", "space"],
           must_contain=["verloren", "Zeile 1, Spalte 2"]),
    Moment("the status after the loss", ["i"], must_contain=["Finden:", "Bomben: 3"]),
    # The same field loaded again and won: every mine flagged.
    *through_menus("\"Laden\" again", [F10_SPIEL, RIGHT_SPIELART, RIGHT_DISK],
                   before=prepare_saved_game),
    Moment("\"Laden\" again: Return, the field", ["Return"], must_contain=["verdeckt"]),
    Moment("F on the first mine", TO_FIRST + ["f"], must_contain=["Fahne"]),
    Moment("F on the second mine", ["Right", "f"], must_contain=["Fahne"]),
    Moment("F on the last mine: solved", ["ctrl+End", "f"], must_contain=["Gel\u00f6st"],
           must_not_contain=UNDECORATED),
    Moment("Return closes the message: the board's square", ["Return"],
           must_contain=["Fahne"]),
    # The ascending game, three levels won: the first by opening its one
    # square, the next two by flagging their mines, each followed by the
    # next level's message.
    *through_menus("\"Steigend\"", [F10_SPIEL, RIGHT_SPIELART]),
    Moment("\"Steigend\": Return, the first level", ["Return"], must_contain=["verdeckt"]),
    Moment("I in the first level", ["i"],
           must_contain=["Finden: 0", "Bomben: 0", "Feld: 1 mal 1", "Level: Schimpanse"]),
    Moment("level 1: Space solves it", TO_FIRST + ["space"], must_contain=["Nun m\u00fcssen auf"],
           must_not_contain=UNDECORATED),
    Moment("Return closes the message: level 2", ["Return"], must_contain=["verdeckt"]),
    Moment("level 2", plan=lambda: flag_every_mine(2)),
    Moment("Return closes the message: level 3", ["Return"], must_contain=["verdeckt"]),
    Moment("level 3", plan=lambda: flag_every_mine(3)),
    Moment("Return closes the message: level 4", ["Return"], must_contain=["verdeckt"]),
    # The widest field, three rows of 250 columns, played at the cell
    # reading that the README tells players to switch on (Orca+F11): a move
    # reads the one square. Then one move at Orca's default row reading,
    # which reads all 42 squares in view; Orca 48 takes seconds for it, so
    # it comes last.
    Moment("Orca+F11: Orca reads cells, not rows", ["Insert+F11"],
           must_contain=["Zelle vorlesen"]),
    *through_menus("\"Laden\" 250 columns", [F10_SPIEL, RIGHT_SPIELART, RIGHT_DISK],
                   before=lambda: save_game(250, 3, {(3, 250)})),
    Moment("\"Laden\": Return, 250 columns", ["Return"], must_contain=["verdeckt"]),
    Moment("250 columns: to row 1, column 2", TO_FIRST + ["Right"], must_contain=["verdeckt"]),
    # Where-am-I: the new field's size, not one a screen reader kept from
    # an earlier field. The square stays covered: the move down reads the
    # covered square below it, the move up this one again.
    Moment("where am I on 250 columns", ["KP_Enter"], must_contain=["von 250", "von 3"],
           faults=[OPENED_BY_WHERE_AM_I]),
    Moment("250 columns: one square down, reading the cell", ["Down"], count_calls=True,
           must_contain=["verdeckt"], must_not_contain=ROW_READ, faults=[OPENED_BY_WHERE_AM_I]),
    Moment("250 columns: one square up, reading the cell (still covered after where-am-I)",
           ["Up"], must_contain=["verdeckt"], must_not_contain=ROW_READ,
           faults=[OPENED_BY_WHERE_AM_I]),
    Moment("Orca+F11 again: Orca reads rows", ["Insert+F11"], must_contain=["Zeile vorlesen"]),
    Moment("250 columns: one square down, reading the row", ["Down"], must_contain=["verdeckt"],
           count_calls=True, unwanted=ROW_READ, known_gap=ROW_GAP),
    # Back to cells; Orca answers the key once it is through with the row,
    # so that what comes next is not read behind it.
    Moment("Orca+F11: cells again", ["Insert+F11"], must_contain=["Zelle vorlesen"]),
    # Orca's keypad keys on a covered square, and a flood on a large field.
    Moment("Orca's keypad on the board", plan=keypad_moments),
    Moment("a large flood", plan=flood_moments),
    # The field editor, from "Spielart" -> "Benutzerdeffiniert": its edits
    # in the order they stand, "OK" saying the field it made, and its box.
    # The field is made without mines, so that every square of the box is
    # known free and each toggle has one right answer.
    *through_menus("the editor", [F10_SPIEL, RIGHT_SPIELART, DOWN_ZUFALL, DOWN_EDITOR]),
    Moment("the editor opens on \"Länge\"", ["Return"],
           must_contain=["Länge", "30", EDITOR_CAPTION, "Feld: 30 x 20 = 600 mit 25 Minen"],
           once=[EDITOR_CAPTION, "Feld: 30 x 20 = 600 mit 25 Minen"], twice_gap=EDITOR_OPEN_GAP,
           unwanted=["3 ausgewählt"], known_gap=EDIT_GAP),
    Moment("typing a new length", ["ctrl+a", "1", "2"], must_contain=[],
           must_not_contain=EDITOR_CAPTIONS),
    Moment("Tab: \"Breite\"", ["Tab"], must_contain=["Breite", "20"],
           must_not_contain=EDITOR_CAPTIONS, unwanted=["2 ausgewählt"], known_gap=EDIT_GAP),
    Moment("Tab: \"Mienen\"", ["Tab"], must_contain=["Mienen", "25"],
           must_not_contain=EDITOR_CAPTIONS, unwanted=["2 ausgewählt"], known_gap=EDIT_GAP),
    Moment("typing no mines", ["ctrl+a", "0"], must_contain=[], must_not_contain=EDITOR_CAPTIONS),
    Moment("Tab: \"OK\"", ["Tab"], must_contain=["OK"], must_not_contain=EDITOR_CAPTIONS),
    Moment("Space on \"OK\": the field it made, once", ["space"],
           must_contain=[EDITOR_SUMMARY], once=[EDITOR_SUMMARY],
           must_not_contain=EDITOR_CAPTIONS),
    Moment("Tab on to the box", ["Tab", "Tab", "Tab", "Tab", "Tab"], must_contain=[],
           must_not_contain=EDITOR_CAPTIONS + [EDITOR_SUMMARY]),
    Moment("Right in the box shows its cursor on a free square", ["Right"],
           must_contain=["Zeile 1, Spalte 1", "frei"],
           must_not_contain=["Mine", EDITOR_SUMMARY] + EDITOR_CAPTIONS),
    Moment("Space in the box sets a mine", ["space"], must_contain=["Mine"],
           must_not_contain=["frei"] + EDITOR_CAPTIONS),
    Moment("Space again takes it away", ["space"], must_contain=["frei"],
           must_not_contain=["Mine"] + EDITOR_CAPTIONS),
]



def check_orca_version():
    """Prints the installed Orca's version; for an Orca this test does not
    know, says so and exits with 77, which the test passes on as skipped."""
    version = installed_orca()
    if orca_major(version) not in KNOWN_ORCAS:
        known = " and ".join(str(major) for major in KNOWN_ORCAS)
        say(f"SKIPPED: this test knows Orca {known}, and the installed Orca is "
            f"{version or 'of no version that Python finds (orca.orca_platform)'} "
            "(KNOWN_ORCAS in tests/access/orca-by-ear.py)")
        sys.exit(77)
    print(version, flush=True)


def main():
    global LOG
    if sys.argv[1:] == ["--orca-version"]:
        check_orca_version()
        return
    parser = argparse.ArgumentParser()
    parser.add_argument("--log", required=True, help="Orca's debug log, written line by line")
    parser.add_argument("--orca-pid", type=int, required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--game-log", required=True)
    parser.add_argument("--game-pid-file", required=True)
    parser.add_argument("--layout", choices=sorted(WHERE_AM_I_KEYS), default="desktop",
                        help="Orca's keyboard layout, as orca-test.sh started it")
    args = parser.parse_args()
    LAYOUT[0] = args.layout
    GAME.update(exe=args.game, log=args.game_log, pid_file=args.game_pid_file)
    LOG = OrcaLog(args.log)
    ORCA_VERSION[0] = installed_orca()
    ORIGIN[0] = now_of_day()

    say(f"waiting for Orca {installed_orca()} to say it is on")
    end = time.monotonic() + START_LIMIT
    while not any("Bildschirmleser an" in u.text for u in LOG.spoken):
        if time.monotonic() > end:
            fail(f"Orca did not say \"Bildschirmleser an.\" within {START_LIMIT:g} s of its start")
        try:
            os.kill(args.orca_pid, 0)
        except OSError:
            fail("Orca ended at its start")
        listen(0.1)
    say(f"Orca is on after {LOG.spoken[0].at - ORIGIN[0]:.1f} s: '{LOG.spoken[0].text}'")
    until_quiet()

    played = 0
    series = int(os.environ.get("ORCA_SERIES", "0") or 0)
    if series:
        moments = series_moments(series)
    else:
        moments = laptop_moments() if LAYOUT[0] == "laptop" else MOMENTS
    try:
        for planned in moments:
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

    if not moment.count_calls:
        expect_spoken(moment)
        return
    with BusCalls(GAME["process"].pid) as calls:
        expect_spoken(moment)
    say(f"  calls from Orca into the game: {calls.summary()}")


if __name__ == "__main__":
    main()
