"""Plays the running game by keyboard alone and checks, through AT-SPI as a
screen reader reads it, what the player hears: the board as a table of the
whole field and the square under the cursor as the focus. Then a prepared
game loaded with "Laden": the bonus and its message, a flag and the red
counter with its caption, the loss that shows every mine. Then an
ascending game: its first level solved with Space, its message read and
closed with Return, and the saved game on disk.

Run by access-test.sh inside a private X server and D-Bus session. Every
wait is bounded; a failure names the step that failed."""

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


def pump(seconds):
    """Lets the client's main loop deliver events for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(what, test, seconds=10.0):
    """Polls test() (pumping events) until it gives a true value."""
    end = time.monotonic() + seconds
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > end:
            fail(f"{what} (waited {seconds:g} s)")
        pump(0.1)


def wait_for_quietly(test, seconds):
    """Whether test() gives a true value within the time."""
    end = time.monotonic() + seconds
    while not test():
        if time.monotonic() > end:
            return False
        pump(0.1)
    return True


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", name], check=True)
        pump(0.15)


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


def give_keyboard_to_the_game(pid):
    """Focuses the game's one visible window, as a window manager would."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", ""],
                           capture_output=True, text=True)
    for window in found.stdout.split():
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    pump(0.3)


def the_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in children(desktop):
        try:
            if app.get_process_id() == pid:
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


def choose_menu_item(app, name, to_menu):
    """Opens the first menu with F10, goes on to the menu with the keys in
    to_menu, walks it with Down until the screen reader names the item as
    the one chosen, and presses Return."""
    item = wait_for(f"no menu item \"{name}\"",
                    lambda: (find_all(app, lambda a: a.getRole() == pyatspi.ROLE_MENU_ITEM and
                                      a.name == name) or [None])[0])

    def chosen():
        states = fresh(item).getState()
        return states.contains(pyatspi.STATE_FOCUSED) or states.contains(pyatspi.STATE_SELECTED)

    key("F10")
    pump(0.3)
    key(*to_menu)
    for _ in range(4):
        end = time.monotonic() + 1.5
        while time.monotonic() < end and not chosen():
            pump(0.1)
        if chosen():
            break
        key("Down")
    else:
        fail(f"\"{name}\" was never the chosen menu item")
    key("Return")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--pid", type=int, required=True)
    parser.add_argument("--saves", required=True)
    args = parser.parse_args()

    step("finding the game among the applications on the accessibility bus")
    app = wait_for("the game never showed up on the accessibility bus",
                   lambda: the_application(args.pid), 20)
    focus = FocusWatch()

    step("the greeting: its text box is named; Return closes it")
    wait_for("no information dialog with a text box named \"Hinweis\"",
             lambda: find_all(app, lambda a: a.name == "Hinweis" and
                              a.getRole() == pyatspi.ROLE_TEXT), 15)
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
    # The counters follow the game at the window's next status tick, within
    # half a second.
    if not wait_for_quietly(lambda: counter(app, "Bomben") == "Bomben: 12", 2.0):
        fail(f"the green counter reads \"{counter(app, 'Bomben')}\", not \"Bomben: 12\"")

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
    if not wait_for_quietly(board_focused, 5):
        give_keyboard_to_the_game(args.pid)
    wait_for("the board did not have the keyboard after \"Laden\"", board_focused, 5)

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
    if not wait_for_quietly(board_focused, 2):
        # A window manager gives the keyboard back to the window below a
        # closed message box; this X server has none, so the test does
        # what it would (no mouse event: the X server's input focus).
        give_keyboard_to_the_game(args.pid)
    if not wait_for_quietly(board_focused, 5):
        focused = find_all(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
        fail("the board did not get the keyboard back after the message; focused: "
             + ", ".join(f"{a.getRoleName()} \"{a.name}\"" for a in focused))

    step("flagging a covered square with F: the red counter says one fewer")
    pump(0.7)  # the counters are refreshed twice a second
    found_before = wait_for("no red counter named \"Finden: N\"", lambda: counter(app, "Finden"))
    before = int(found_before.split(": ")[1])
    seen = len(focus.cells)
    key("Down")
    cell = focus.next_cell("no square took the focus after Down", seen)
    if (cell[0], cell[1]) != (1, 0):
        fail(f"the focus is on row {cell[0]}, column {cell[1]}, not on row 1, column 0")
    key("f")
    if not wait_for_quietly(lambda: name_of(table.getAccessibleAt(1, 0)) == "Fahne", 10):
        fail(f"the flagged square reads \"{name_of(table.getAccessibleAt(1, 0))}\", "
             "not \"Fahne\"")
    wait_for(f"the red counter did not go from {before} to {before - 1}",
             lambda: counter(app, "Finden") == f"Finden: {before - 1}", 10)

    step("the second mine, without the bonus: every mine shows, the wrong flag goes")
    key("Up", "Right")
    if (focus.cells[-1][0], focus.cells[-1][1]) != (0, 1):
        fail(f"the focus is on row {focus.cells[-1][0]}, column {focus.cells[-1][1]}, "
             "not on the second mine")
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
    choose_menu_item(app, "Steigend", ["Right"])
    wait_for("no one-square field after \"Steigend\"",
             lambda: the_board(app) is not None and
             (the_board(app).queryTable().nRows, the_board(app).queryTable().nColumns) == (1, 1),
             10)
    table = the_board(app).queryTable()
    if name_of(table.getAccessibleAt(0, 0)) != "verdeckt":
        fail("the one square of the new field is not covered")

    step("solving the first level with Space; its message reaches the screen reader")
    # A cursor hidden by the new field only shows at the first Space.
    text = ""
    for _ in range(2):
        key("space")
        end = time.monotonic() + 3
        while time.monotonic() < end and not text:
            text = message_text(app)
            pump(0.1)
        if text:
            break
    if not text:
        fail("no message box after the level was solved")
    if "Gelöst" not in text:
        fail(f"the message box reads \"{text}\"")
    print("access: the message reads: " + text.replace("\n", " / "), flush=True)

    step("closing the message with Return; the game is saved")
    key("Return")
    wait_for("the message box stayed open", lambda: not message_text(app), 10)
    save = os.path.join(args.saves, "Save.dat")
    size = wait_for("no Save.dat after the first level",
                    lambda: os.path.exists(save) and os.path.getsize(save), 10)
    if size not in (48, 60):
        fail(f"Save.dat has {size} bytes, not 48 or 60")
    print("1 passed, 0 failed", flush=True)


if __name__ == "__main__":
    main()
