"""Plays the running game by keyboard alone and checks, through AT-SPI as a
screen reader reads it, what the player hears: the board as a table of the
whole field and the square under the cursor as the focus. Then a prepared
game loaded with "Laden": the bonus and its message, a flag and the red
counter with its caption, the loss that shows every mine. Then an
ascending game: its first level solved with Space, its message read and
closed with Return, and the saved game on disk.

Run by access-test.sh inside a private X server with a window manager and a
private D-Bus session. The test never moves the keyboard focus: before every
key it checks that the X server's keyboard focus is on a window of the game,
which only the window manager and the game put there. Every step waits for
what it checks (a state, a name, a focus event, a file), each wait with a
limit of several seconds; no pause decides a result, and no time is
checked. A failure names the step that failed."""

import argparse
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

STEP = ["start"]


def step(text):
    STEP[0] = text
    print(f"access: {text}", flush=True)


def fail(text):
    print(f"access: FAILED at \"{STEP[0]}\": {text}", flush=True)
    sys.exit(1)


def deliver():
    """Lets the client's main loop deliver the events that have come."""
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def wait_for(what, test, seconds=20.0):
    """Polls test() (delivering events) until it gives a true value; fails
    with `what` (a string, or a function giving one) after the limit."""
    end = time.monotonic() + seconds
    while True:
        deliver()
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"{what() if callable(what) else what} (waited {seconds:g} s)")
        time.sleep(0.05)


GAME_PID = [0]


def keyboard_window():
    """The process that owns the window with the X server's keyboard focus
    (its _NET_WM_PID), or None."""
    found = subprocess.run(["xdotool", "getwindowfocus", "getwindowpid"],
                           capture_output=True, text=True)
    try:
        return int(found.stdout.split()[-1])
    except (IndexError, ValueError):
        return None


def keyboard_holder():
    """Which window has the X server's keyboard focus, in words."""
    found = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"],
                           capture_output=True, text=True)
    name = found.stdout.strip()
    pid = keyboard_window()
    return (f"the window \"{name}\"" if name else "a window without a name") + \
        (f" of process {pid}" if pid else " of a process that does not name itself")


def key(*names):
    """Presses the keys one by one, each once the game has the keyboard."""
    for name in names:
        wait_for(lambda: f"before the key {name} the X server's keyboard focus is not on a "
                 f"window of the game (process {GAME_PID[0]}) but on {keyboard_holder()}",
                 lambda: keyboard_window() == GAME_PID[0])
        subprocess.run(["xdotool", "key", name], check=True)
        deliver()


def fresh(accessible):
    """The accessible with nothing cached: names and states are read anew."""
    try:
        accessible.clear_cache()
    except Exception:  # an object that went away
        pass
    return accessible


def children(accessible):
    try:
        return [c for c in fresh(accessible) if c is not None]
    except Exception:
        return []


def find_all(root, test, skip_tables=True, depth=0):
    """Every object below root that passes test; tables are not entered."""
    found = []
    for child in children(root):
        try:
            if test(child):
                found.append(child)
            role = child.getRole()
        except Exception:
            continue
        if depth < 25 and not (skip_tables and role == pyatspi.ROLE_TABLE):
            found += find_all(child, test, skip_tables, depth + 1)
    return found


def name_of(accessible):
    try:
        return fresh(accessible).name or ""
    except Exception:
        return ""


def applications_of(pid):
    found = []
    for app in children(pyatspi.Registry.getDesktop(0)):
        try:
            if app.get_process_id() == pid:
                found.append(app)
        except Exception:
            continue
    return found


def the_application(pid):
    """The game's application with windows in it."""
    for app in applications_of(pid):
        try:
            if app.childCount > 0:
                return app
        except Exception:
            continue
    return None


def the_board(app):
    boards = find_all(app, lambda a: a.getRole() == pyatspi.ROLE_TABLE and a.name == "Spielfeld")
    return boards[0] if boards else None


class FocusWatch:
    """The cells that took the focus, in order, as events told them."""

    def __init__(self):
        self.cells = []
        pyatspi.Registry.registerEventListener(self.heard, "object:state-changed:focused")
        # So that Qt tells name changes, and this client drops a stale name.
        pyatspi.Registry.registerEventListener(lambda e: None,
                                               "object:property-change:accessible-name")

    def heard(self, event):
        if event.detail1 != 1:
            return
        try:
            if event.source.getRole() != pyatspi.ROLE_TABLE_CELL:
                return
            table = event.source.parent.queryTable()
            index = event.source.getIndexInParent()
            self.cells.append((table.getRowAtIndex(index), table.getColumnAtIndex(index),
                               event.source))
        except Exception as error:
            print(f"access: a focus event could not be read: {error}", flush=True)

    def next_cell(self, what, already):
        return wait_for(what, lambda: self.cells[already] if len(self.cells) > already else None)

    def reaches(self, what, row, column, already):
        """Waits until a focus event after the first `already` puts the
        focus on the square, and it is the last one told."""
        def there():
            return (len(self.cells) > already and self.cells[-1][:2] == (row, column)
                    and self.cells[-1])
        return wait_for(lambda: f"{what}; the focus went to "
                        + (", ".join(f"row {r}, column {c}" for r, c, _ in self.cells[already:])
                           or "no square"), there)


def message_text(app):
    """The text of a message box that is open now: a showing window of the
    game with one button and no table; '' when there is none."""
    for window in children(app):
        try:
            if window.getRole() not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_ALERT,
                                        pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
                continue
            if not fresh(window).getState().contains(pyatspi.STATE_SHOWING):
                continue
        except Exception:
            continue
        if find_all(window, lambda a: a.getRole() == pyatspi.ROLE_TABLE):
            continue
        buttons = find_all(window, lambda a: a.getRole() == pyatspi.ROLE_PUSH_BUTTON)
        labels = [name_of(a) for a in find_all(window, lambda a: a.getRole() == pyatspi.ROLE_LABEL)]
        text = "\n".join(label for label in labels if label)
        if len(buttons) == 1 and text:
            return text
    return ""


def counter(app, caption):
    labels = find_all(app, lambda a: (a.name or "").startswith(caption + ": "))
    return name_of(labels[0]) if labels else ""


def chosen_menu_items(app):
    """The names of the menu items that the screen reader is told are
    chosen (focused or selected) now, sorted."""
    def chosen(accessible):
        if accessible.getRole() != pyatspi.ROLE_MENU_ITEM:
            return False
        states = fresh(accessible).getState()
        return states.contains(pyatspi.STATE_FOCUSED) or states.contains(pyatspi.STATE_SELECTED)
    return sorted(name_of(a) for a in find_all(app, chosen))


def choose_menu_item(app, name, to_menu):
    """Opens the first menu with F10, goes on to the menu with the keys in
    to_menu, walks it with Down until the screen reader names the item as
    the one chosen, and presses Return. Each key waits for the choice it
    makes to reach the screen reader."""
    wait_for(f"no menu item \"{name}\"",
             lambda: find_all(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and
                              a.name == name))

    def moved_from(before, what):
        return wait_for(lambda: f"{what}; chosen before: {before}, now: {chosen_menu_items(app)}",
                        lambda: (lambda now: now if now and now != before else None)(
                            chosen_menu_items(app)))

    key("F10")
    chosen = moved_from([], "F10 chose no menu item")
    for move in to_menu:
        key(move)
        chosen = moved_from(chosen, f"{move} chose nothing else")
    for _ in range(12):  # more than any menu of the game has items
        if name in chosen:
            break
        key("Down")
        chosen = moved_from(chosen, "Down chose nothing else")
    else:
        fail(f"\"{name}\" was never the chosen menu item")
    key("Return")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--saves", required=True)
    args = parser.parse_args()
    GAME_PID[0] = args.pid

    step("finding the game among the applications on the accessibility bus")
    app = wait_for("the game never showed up on the accessibility bus",
                   lambda: the_application(args.pid), 20)
    focus = FocusWatch()

    step("the greeting: its text box is named; it has the keyboard; Return closes it")
    wait_for("no information dialog with a text box named \"Hinweis\"",
             lambda: find_all(app, lambda a: a.name == "Hinweis" and
                              a.getRole() == pyatspi.ROLE_TEXT), 15)
    wait_for("the greeting's window never became the active window",
             lambda: [w for w in children(app)
                      if fresh(w).getState().contains(pyatspi.STATE_ACTIVE) and
                      find_all(w, lambda a: a.name == "Hinweis")], 15)
    # A platform theme that loads GTK (Qt's gtk3 one, which the test asks
    # for where it is installed) brings GTK's own accessibility bridge
    # along; that would stand on the desktop as a second, empty
    # application of the game's, which a client looking for it by name
    # may take.
    apps = applications_of(args.pid)
    if len(apps) != 1:
        fail(f"the game is {len(apps)} applications on the accessibility bus: " +
             ", ".join(f"{name_of(a)!r} with {a.childCount} children" for a in apps))
    key("Return")

    step("reading the board: a table of 10 rows and 15 columns")
    board = wait_for("no table named \"Spielfeld\"", lambda: the_board(app), 15)
    table = board.queryTable()
    if (table.nRows, table.nColumns) != (10, 15):
        fail(f"the board is {table.nRows} x {table.nColumns}, not 10 x 15")
    corner = table.getAccessibleAt(9, 14)
    if corner is None or name_of(corner) != "verdeckt":
        fail(f"the bottom right square reads \"{name_of(corner) if corner else None}\", "
             "not \"verdeckt\"")
    # The counters follow the game at the window's next status tick.
    wait_for(lambda: f"the green counter reads \"{counter(app, 'Bomben')}\", not \"Bomben: 12\"",
             lambda: counter(app, "Bomben") == "Bomben: 12")

    step("moving the cursor with the arrow keys: the focused square follows")
    wait_for("the board never had the keyboard focus",
             lambda: fresh(board).getState().contains(pyatspi.STATE_FOCUSED), 10)
    key("Right")
    first = focus.next_cell("no square took the focus after Right", 0)
    seen = len(focus.cells)
    key("Right")
    second = focus.next_cell("no square took the focus after the second Right", seen)
    if (second[0], second[1]) != (first[0], first[1] + 1):
        fail(f"the focus went from row {first[0]}, column {first[1]} to row {second[0]}, "
             f"column {second[1]} instead of one column right")
    if name_of(second[2]) != "verdeckt":
        fail(f"the focused square reads \"{name_of(second[2])}\" before it was opened")

    step("loading a prepared game with \"Disk\" -> \"Laden\"")
    # Five columns and three rows, mines at the two first squares of the
    # first row and the last square: the first mine hit uses the bonus,
    # the second loses the game, on every run.
    mines = {(0, 0), (0, 1), (2, 4)}
    lines = [5, 3, len(mines), 0, 0, 0, 0, 0]
    for r in range(3):
        for c in range(5):
            lines += [-127, 1, 1 if (r, c) in mines else 0]
    # An installed game makes its data folder only when it first saves.
    os.makedirs(args.saves, exist_ok=True)
    with open(os.path.join(args.saves, "Save.dat"), "w", newline="") as save:
        save.write("".join(f"{n}\r\n" for n in lines))
    choose_menu_item(app, "Laden", ["Right", "Right"])
    board = wait_for("no field of 3 rows and 5 columns after \"Laden\"",
                     lambda: (lambda b: b if b is not None and
                              (b.queryTable().nRows, b.queryTable().nColumns) == (3, 5)
                              else None)(the_board(app)), 10)
    table = board.queryTable()
    board_focused = lambda: fresh(board).getState().contains(pyatspi.STATE_FOCUSED)
    wait_for("the board did not have the keyboard after \"Laden\"", board_focused)

    step("the first mine: the bonus flags it and says so")
    # The new field kept the cursor where it was; Ctrl+Home takes it to the
    # first square.
    seen = len(focus.cells)
    key("ctrl+Home")
    cell = focus.next_cell("no square took the focus after Ctrl+Home", seen)
    if (cell[0], cell[1]) != (0, 0):
        fail(f"the cursor showed on row {cell[0]}, column {cell[1]}, not on the first square")
    key("space")
    text = wait_for("no message box with a text", lambda: message_text(app), 10)
    if "Minenbonus" not in text:
        fail(f"the message box reads \"{text}\"")
    print("access: the message reads: " + text.replace("\n", " / "), flush=True)
    key("Return")
    wait_for("the message box stayed open", lambda: not message_text(app), 10)
    wait_for("the mine the bonus caught does not read \"Fahne\"",
             lambda: name_of(table.getAccessibleAt(0, 0)) == "Fahne", 10)
    # The window manager gives the keyboard back to the window below the
    # closed message, and the game gives it to the board again. A game
    # that leaves its window without the keyboard after a message fails
    # here.
    def focused_parts():
        focused = find_all(app, lambda a: fresh(a).getState().contains(pyatspi.STATE_FOCUSED))
        return ", ".join(f"{a.getRoleName()} \"{a.name}\"" for a in focused) or "none"
    wait_for(lambda: "the game did not give the board the keyboard back after the message "
             f"closed; focused: {focused_parts()}; the X keyboard focus is on "
             f"{keyboard_holder()}", board_focused)

    step("flagging a covered square with F: the red counter says one fewer")
    # Three mines, one of them flagged by the bonus: two to find. The
    # counters follow at the window's next status tick.
    wait_for(lambda: f"the red counter reads \"{counter(app, 'Finden')}\", not \"Finden: 2\"",
             lambda: counter(app, "Finden") == "Finden: 2")
    seen = len(focus.cells)
    key("Down")
    focus.reaches("the focus did not go to row 1, column 0 after Down", 1, 0, seen)
    key("f")
    wait_for(lambda: f"the flagged square reads \"{name_of(table.getAccessibleAt(1, 0))}\", "
             "not \"Fahne\"", lambda: name_of(table.getAccessibleAt(1, 0)) == "Fahne")
    wait_for(lambda: f"the red counter reads \"{counter(app, 'Finden')}\", not \"Finden: 1\"",
             lambda: counter(app, "Finden") == "Finden: 1")

    step("the second mine, without the bonus: every mine shows, the wrong flag goes")
    seen = len(focus.cells)
    key("Up")
    focus.reaches("the focus did not go to row 0, column 0 after Up", 0, 0, seen)
    seen = len(focus.cells)
    key("Right")
    focus.reaches("the focus did not go to the second mine (row 0, column 1) after Right",
                  0, 1, seen)
    key("space")
    wait_for("the last mine does not read \"Mine\" after the loss",
             lambda: name_of(table.getAccessibleAt(2, 4)) == "Mine", 10)
    for (r, c), name in (((0, 1), "Mine"), ((0, 0), "Fahne"), ((1, 0), "verdeckt")):
        if name_of(table.getAccessibleAt(r, c)) != name:
            fail(f"row {r}, column {c} reads \"{name_of(table.getAccessibleAt(r, c))}\" "
                 f"after the loss, not \"{name}\"")
    if message_text(app):
        fail("a message box opened at the loss")

    step("choosing \"Spielart\" -> \"Steigend\" with F10 and the arrow keys")
    seen = len(focus.cells)
    choose_menu_item(app, "Steigend", ["Right"])
    wait_for("no one-square field after \"Steigend\"",
             lambda: the_board(app) is not None and
             (the_board(app).queryTable().nRows, the_board(app).queryTable().nColumns) == (1, 1))
    table = the_board(app).queryTable()
    if name_of(table.getAccessibleAt(0, 0)) != "verdeckt":
        fail("the one square of the new field is not covered")
    # The cursor, shown before, stays shown on the new field's one square,
    # which takes the focus once the board has the keyboard again.
    focus.reaches("the new field's square did not take the focus after \"Steigend\"",
                  0, 0, seen)

    step("solving the first level with Space; its message reaches the screen reader")
    key("space")
    text = wait_for("no message box after Space on the level's one square",
                    lambda: message_text(app))
    if "Gelöst" not in text:
        fail(f"the message box reads \"{text}\"")
    print("access: the message reads: " + text.replace("\n", " / "), flush=True)

    step("closing the message with Return; the game is saved")
    key("Return")
    wait_for("the message box stayed open", lambda: not message_text(app))
    save = os.path.join(args.saves, "Save.dat")
    size = wait_for("no Save.dat after the first level",
                    lambda: os.path.exists(save) and os.path.getsize(save))
    if size not in (48, 60):
        fail(f"Save.dat has {size} bytes, not 48 or 60")
    print("1 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
