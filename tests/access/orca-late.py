"""A screen reader turned on after the game, played by orca-late-test.sh.

The game starts while the accessibility bus's org.a11y.Status says that
no assistive technology is wanted (IsEnabled false: the desktop's
accessibility setting is off, as for an account where Orca never ran);
the test answers its greeting by keyboard and starts Orca 3 s after the
game. Once Orca says it is on, the game must be on the accessibility
desktop, and the next arrow key must bring the board's square in Orca's
words, the square and where it stands. What Orca says is read from its
debug log with the helpers of orca-by-ear.py. How long after Orca's
start the game was on the desktop and Orca said its first word about it
is printed, never checked; every wait has a limit of many seconds."""

import argparse
import importlib.util
import os
import re
import subprocess
import time

_spec = importlib.util.spec_from_file_location(
    "orca_by_ear", os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca-by-ear.py"))
ear = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ear)

# How long after the game's start the player turns Orca on: the moment
# played, not a wait for anything.
ORCA_DELAY = 3.0


def say(text):
    ear.say(text)


def bus_call(*arguments, bus="--session"):
    """dbus-send's printed reply, or None when the call failed."""
    reply = subprocess.run(["dbus-send", bus, "--print-reply", *arguments],
                           capture_output=True, text=True, timeout=10)
    return reply.stdout if reply.returncode == 0 else None


def status(name):
    """A property of org.a11y.Status (IsEnabled, ScreenReaderEnabled):
    True, False, or None when the bus does not answer."""
    reply = bus_call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                     "string:org.a11y.Status", f"string:{name}")
    found = reply and re.search(r"boolean (true|false)", reply)
    return None if not found else found.group(1) == "true"


def accessibility_bus():
    reply = bus_call("--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress")
    found = reply and re.search(r'string "([^"]+)"', reply)
    return found.group(1) if found else None


def on_desktop(address, pid):
    """Whether a connection of the process is one of the accessibility
    desktop's applications (the registry's children)."""
    bus = f"--bus={address}"
    reply = bus_call("--dest=org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root",
                     "org.a11y.atspi.Accessible.GetChildren", bus=bus)
    for name in set(re.findall(r'string "(:[^"]+)"', reply or "")):
        owner = bus_call("--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{name}", bus=bus)
        found = owner and re.search(r"uint32 (\d+)", owner)
        if found and int(found.group(1)) == pid:
            return True
    return False


def window(pid, title, limit):
    """Waits, at most limit seconds, for a visible window of the process
    with that title; its id, or None."""
    try:
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid),
                                "--name", f"^{title}$"], capture_output=True, text=True,
                               timeout=limit)
    except subprocess.TimeoutExpired:
        return None
    lines = found.stdout.split()
    return lines[0] if found.returncode == 0 and lines else None


def start_game():
    env = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
    env.update(QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy")
    with open(ear.GAME["log"], "w") as log:
        ear.GAME["process"] = subprocess.Popen([ear.GAME["exe"]], env=env, stdout=log,
                                               stderr=subprocess.STDOUT)
    with open(ear.GAME["pid_file"], "w") as pid_file:
        pid_file.write(str(ear.GAME["process"].pid))
    return ear.GAME["process"].pid


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--desktop", required=True, choices=["x11", "wayland"])
    parser.add_argument("--log", required=True, help="Orca's debug log, written line by line")
    parser.add_argument("--start-orca", required=True, help="a command that starts Orca")
    parser.add_argument("--orca-pid-file", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--game-log", required=True)
    parser.add_argument("--game-pid-file", required=True)
    args = parser.parse_args()
    ear.NAME = f"orca-late-{args.desktop}"
    ear.GAME.update(exe=args.game, log=args.game_log, pid_file=args.game_pid_file)
    ear.LOG = ear.OrcaLog(args.log)
    orca = None
    try:
        orca = play(args)
    finally:
        game = ear.GAME.get("process")
        for process in (game, orca):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
    print("1 passed, 0 failed", flush=True)


def play(args):
    enabled, reader = status("IsEnabled"), status("ScreenReaderEnabled")
    say(f"before the game: org.a11y.Status IsEnabled {enabled}, ScreenReaderEnabled {reader}")
    if enabled is not False or reader is not False:
        ear.fail("the session's org.a11y.Status does not say that no screen reader is wanted "
                 f"(IsEnabled {enabled}, ScreenReaderEnabled {reader})")
    address = accessibility_bus()
    if not address:
        ear.fail("the accessibility bus has no address")

    ear.ORIGIN[0] = ear.now_of_day()
    started = time.monotonic()
    pid = start_game()
    if window(pid, "Trabollin", ear.START_LIMIT) is None:
        ear.fail(f"the game's greeting did not show within {ear.START_LIMIT:g} s")
    ear.press(["Return"])
    if window(pid, "Trabolin", ear.LIMIT) is None:
        ear.fail(f"the main window did not show within {ear.LIMIT:g} s of Return on the greeting")
    early = on_desktop(address, pid)
    say(f"the main window after {time.monotonic() - started:.1f} s; the game is "
        f"{'already' if early else 'not'} on the accessibility desktop")

    # The player turns Orca on a few seconds after the game.
    time.sleep(max(0.0, started + ORCA_DELAY - time.monotonic()))
    orca_start = ear.now_of_day()
    orca = subprocess.Popen(["sh", args.start_orca])
    with open(args.orca_pid_file, "w") as pid_file:
        pid_file.write(str(orca.pid))
    ear.ORIGIN[0] = orca_start
    say(f"Orca {ear.installed_orca()} started {time.monotonic() - started:.1f} s after the game")

    end = time.monotonic() + ear.START_LIMIT
    while not any("Bildschirmleser an" in u.text for u in ear.LOG.spoken):
        if time.monotonic() > end:
            ear.fail(f"Orca did not say \"Bildschirmleser an.\" within {ear.START_LIMIT:g} s")
        if orca.poll() is not None:
            ear.fail("Orca ended at its start")
        ear.listen(0.1)
    on = next(u for u in ear.LOG.spoken if "Bildschirmleser an" in u.text)
    say(f"Orca is on after {on.at - orca_start:.1f} s")

    # The game must come to the accessibility desktop by itself, without a
    # restart.
    end = time.monotonic() + ear.LIMIT
    while not on_desktop(address, pid):
        if time.monotonic() > end:
            say(f"org.a11y.Status now: IsEnabled {status('IsEnabled')}, "
                f"ScreenReaderEnabled {status('ScreenReaderEnabled')}")
            ear.fail(f"the game is not on the accessibility desktop {ear.LIMIT:g} s after Orca "
                     "said it is on: a screen reader started after the game does not reach it")
        ear.listen(0.1)
    seen = "since before Orca" if early else \
        f"{ear.now_of_day() - orca_start:.1f} s after Orca's start"
    say(f"the game on the accessibility desktop {seen} "
        f"(org.a11y.Status IsEnabled {status('IsEnabled')}, "
        f"ScreenReaderEnabled {status('ScreenReaderEnabled')})")

    for moment in [
        ear.Moment("the next arrow key shows the cursor", ["Right"],
                   must_contain=["verdeckt", "Zeile 1, Spalte 1"]),
        ear.Moment("one square right", ["Right"], must_contain=["verdeckt"]),
        ear.Moment("I tells the status", ["i"],
                   must_contain=["Finden: 12", "Bomben: 12", "Feld: 15 mal 10"]),
    ]:
        ear.expect_spoken(moment)
    first = next(u for u in ear.LOG.since(on.at) if "Bildschirmleser an" not in u.text)
    say(f"Orca's first word about the game {first.at - orca_start:.1f} s after its start: "
        f"'{first.text}'")
    return orca


if __name__ == "__main__":
    main()
