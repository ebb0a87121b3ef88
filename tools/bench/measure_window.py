#!/usr/bin/env python3
"""Measures the game's real window from outside, on an X server of its own.

Each run passes the portal's screens, rests on the main menu, is minimised, and continues the saved
game of full_board/: it opens and closes the shop, sets off merges and leaves through the curtain.
Frames are counted as they reach the X server; from Play to the menu, where the splash stands still
while the game loads, perf times them as the game's thread wakes for each. docs/performance.md
explains the figures.
"""

import argparse
import ctypes
import json
import mmap
import os
import shutil
import statistics
import subprocess
import tempfile
import time
from contextlib import ExitStack, contextmanager
from pathlib import Path

HERE = Path(__file__).resolve().parent
WIDTH, HEIGHT = 768, 1024
BYTES_PER_PIXEL = 4

PORTAL_PLAY = "PlayButton"
PLAY, CONTINUE = "_AssetMainMenuPlayBtn", "_AssetContinueRelaxBtn"
SHOP, CLOSE, LEAVE = "_AssetGameShopBtn", "_AssetCloseBtn", "_AssetGamePauseBtn"
FREE_TILES = ["0_2_tile", "5_3_tile"]

# In seconds.
LOADING = 5  # until the portal offers its Play button
INTRO = 5  # from that button until the main menu rests
SETTLING = 2  # enough for any change of screens
SAMPLE = 5
DIALOG_FADE = 0.4
MERGES = 1.5
CURTAIN = 1.2

DIALOG_ROUNDS = 4
# One frame reaches the server as a burst of rectangles; a pause of this length ends it.
BURST_MS = 3
# How often the start is looked at for a change on the screen, and how long perf takes to attach.
LOOK_AGAIN = 0.005
TRACER_ATTACHING = 0.3


@contextmanager
def running(command, **options):
    process = subprocess.Popen(command, **options)
    try:
        yield process
    finally:
        process.terminate()
        process.wait()


@contextmanager
def saved_game():
    with tempfile.TemporaryDirectory() as folder:
        yield shutil.copytree(HERE / "full_board", Path(folder) / "data")


def find_places(programs):
    """Walks the route in the pilot, to learn where on the screen each button is."""
    route = [PORTAL_PLAY, PLAY, CONTINUE, SHOP, CLOSE, *FREE_TILES, LEAVE]
    script = "".join(f"wait {INTRO * 1000}\ntree\npress {name}\n" for name in route)
    with saved_game() as data:
        output = subprocess.run([programs / "ostrevane-pilot", "--data-dir", data], input=script,
                                capture_output=True, text=True, check=True).stdout
    answers = [json.loads(line) for line in output.splitlines()]
    for answer in answers:
        if not answer["ok"]:
            raise SystemExit(f"the route has changed: {answer['error']}")
    trees = [answer["objects"] for answer in answers if "objects" in answer]
    found = [[seen for seen in tree if seen["name"] == name][-1]
             for name, tree in zip(route, trees)]
    return {seen["name"]: (round(seen["x"] + seen["w"] / 2), round(seen["y"] + seen["h"] / 2))
            for seen in found}


class DamageEvent(ctypes.Structure):
    """The beginning of an XDamageNotifyEvent, padded to hold any XEvent."""

    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("sent", ctypes.c_int),
                ("display", ctypes.c_void_p), ("drawable", ctypes.c_ulong),
                ("damage", ctypes.c_ulong), ("level", ctypes.c_int), ("more", ctypes.c_int),
                ("timestamp", ctypes.c_ulong), ("padding", ctypes.c_long * 24)]


class Display:
    """An Xvfb that is just as large as the window."""

    def __init__(self, stack):
        folder = stack.enter_context(tempfile.TemporaryDirectory())
        server = stack.enter_context(running(
            ["Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-nocursor",
             "-fbdir", folder, "-screen", "0", f"{WIDTH}x{HEIGHT}x24"], stdout=subprocess.PIPE))
        self.name = ":" + server.stdout.readline().decode().strip()
        with open(f"{folder}/Xvfb_screen0", "rb") as file:
            self._screen = mmap.mmap(file.fileno(), 0, prot=mmap.PROT_READ)

        self._xlib = ctypes.CDLL("libX11.so.6")
        self._xlib.XOpenDisplay.restype = ctypes.c_void_p
        self._connection = ctypes.c_void_p(self._xlib.XOpenDisplay(self.name.encode()))
        stack.callback(self._xlib.XCloseDisplay, self._connection)
        root = ctypes.c_ulong(self._xlib.XDefaultRootWindow(self._connection))
        every_rectangle = 0
        ctypes.CDLL("libXdamage.so.1").XDamageCreate(self._connection, root, every_rectangle)

    def shows_a_picture(self, x):
        """Whether that column of pixels holds more than a plain colour."""
        row = WIDTH * BYTES_PER_PIXEL
        return len(set(self._screen[-row * HEIGHT + x * BYTES_PER_PIXEL::row])) > 1

    def take_frames(self):
        """The times, in milliseconds, of the frames since the last call."""
        self._xlib.XSync(self._connection, False)
        event, frames, last = DamageEvent(), [], -BURST_MS
        while self._xlib.XPending(self._connection):
            self._xlib.XNextEvent(self._connection, ctypes.byref(event))
            if event.timestamp - last >= BURST_MS:
                frames.append(event.timestamp)
            last = event.timestamp
        return frames

    def xdotool(self, *words):
        subprocess.run(["xdotool", *map(str, words)], env={**os.environ, "DISPLAY": self.name},
                       check=True)


class Run:
    """One launch of the game. `figures` fills as it goes."""

    def __init__(self, stack, options, places, arguments=()):
        self.figures = {}
        self._places = places
        self._display = Display(stack)
        self._data = stack.enter_context(saved_game())
        environment = {**os.environ, "DISPLAY": self._display.name, "SDL_VIDEODRIVER": "x11",
                       "SDL_AUDIODRIVER": "dummy", "SDL_RENDER_DRIVER": options.driver,
                       "SDL_FRAMEBUFFER_ACCELERATION": "0"}
        self._launched = time.monotonic()
        self._game = stack.enter_context(running(
            [options.programs / "ostrevane", "--screen", f"{WIDTH}x{HEIGHT}", "--language", "en",
             "--data-dir", self._data, *arguments], env=environment, stderr=subprocess.DEVNULL))

    def measure(self):
        self._start()
        self._rest("main menu")
        self._minimised("minimised on the menu")
        for name in [PLAY, CONTINUE]:
            self._click(name)
            time.sleep(SETTLING)
        self._watch("full board", [None], SAMPLE)
        self._minimised("minimised in a game")
        self._watch("fading dialog", [SHOP, CLOSE] * DIALOG_ROUNDS, DIALOG_FADE)
        score = self._saved_score()
        self._watch("merges", FREE_TILES, MERGES)
        self.figures["merges: points scored"] = self._saved_score() - score
        self._watch("curtain", [LEAVE], CURTAIN)
        self.figures["peak memory, MiB"] = self._peak_mib()
        self.figures["load of the machine"] = os.getloadavg()[0]
        return self.figures

    def _start(self):
        # The first picture is a spinner in the middle; the backdrop then fades in behind it.
        for figure, x in [("first picture", WIDTH // 2), ("portal's backdrop", WIDTH // 4)]:
            while not self._display.shows_a_picture(x):
                if self._game.poll() is not None:
                    raise SystemExit("the game ended before it showed anything")
                time.sleep(0.002)
            self.figures[f"{figure}, ms"] = (time.monotonic() - self._launched) * 1000
        time.sleep(LOADING)
        self._play()

    def _play(self):
        """Presses the portal's Play button, and times the frames until the main menu rests.

        Between frames the game's thread sleeps, and perf notes each time it wakes, without
        stopping it. A frame that overruns its time is followed by the next without a sleep, so the
        longest time from one wake to the next is at least the longest frame. The splash stands
        still while the game loads: the menu's first frame is the change that ends the longest
        pause, and the menu rests once the screen stops changing."""
        with tempfile.TemporaryDirectory() as folder:
            record = Path(folder) / "wakes"
            with running(["perf", "record", "--quiet", "-e", "syscalls:sys_exit_clock_nanosleep",
                          "-k", "CLOCK_MONOTONIC", "-t", str(self._game.pid), "-o", record],
                         stderr=subprocess.DEVNULL):
                time.sleep(TRACER_ATTACHING)
                self._display.take_frames()
                pressed = time.monotonic()
                changes = [pressed]
                self._click(PORTAL_PLAY)
                while time.monotonic() < pressed + INTRO:
                    if self._display.take_frames():
                        changes.append(time.monotonic())
                    time.sleep(LOOK_AGAIN)
            times = subprocess.run(["perf", "script", "-i", record, "-F", "time"],
                                   capture_output=True, text=True, check=True).stdout
        wakes = [wake for wake in (float(line.rstrip(":")) for line in times.split())
                 if pressed <= wake <= changes[-1]]
        pause = max(range(1, len(changes)), key=lambda after: changes[after] - changes[after - 1])
        self.figures["from Play to the menu's first frame, s"] = changes[pause] - pressed
        self.figures["from Play to the resting menu, s"] = changes[-1] - pressed
        self.figures["from Play to the menu: longest frame, ms"] = max(
            (later - earlier) * 1000 for earlier, later in zip(wakes, wakes[1:]))

    def _rest(self, scene):
        self._display.take_frames()
        before = self._cpu_seconds()
        time.sleep(SAMPLE)
        self.figures[f"{scene}: % of a core"] = (self._cpu_seconds() - before) / SAMPLE * 100
        self.figures[f"{scene}: frames drawn"] = len(self._display.take_frames())

    def _minimised(self, scene):
        # Without a window manager, this is what minimising comes down to.
        self._display.xdotool("search", "--name", "Ostrevane", "windowunmap")
        time.sleep(SETTLING)
        self._rest(scene)
        self._display.xdotool("search", "--name", "Ostrevane", "windowmap")
        time.sleep(SETTLING)

    def _watch(self, scene, clicks, seconds):
        """Takes the frames of that many seconds after each click; None stands for no click."""
        gaps, cpu = [], 0
        for name in clicks:
            if name:
                self._click(name)
            self._display.take_frames()
            before = self._cpu_seconds()
            time.sleep(seconds)
            cpu += self._cpu_seconds() - before
            frames = self._display.take_frames()
            gaps += [later - earlier for earlier, later in zip(frames, frames[1:])]
            time.sleep(DIALOG_FADE)
        self.figures[f"{scene}: frames a second"] = 1000 / statistics.mean(gaps)
        self.figures[f"{scene}: longest frame, ms"] = max(gaps)
        self.figures[f"{scene}: % of a core"] = cpu / (seconds * len(clicks)) * 100

    def _click(self, name):
        self._display.xdotool("mousemove", *self._places[name], "mousedown", 1, "mouseup", 1)

    def _saved_score(self):
        return json.loads((self._data / "OstrevaneSaveSurvival.json").read_text())["score"]

    def _cpu_seconds(self):
        threads = Path(f"/proc/{self._game.pid}/task").iterdir()
        return sum(int((thread / "schedstat").read_text().split()[0]) for thread in threads) / 1e9

    def _peak_mib(self):
        status = Path(f"/proc/{self._game.pid}/status").read_text()
        return int(status.split("VmHWM:")[1].split()[0]) / 1024


# After the runs above, offline and against a development portal on loopback, one launch more rests
# on each screen that waits for the player and counts the frames that it draws meanwhile: a window
# should draw none while nothing that can be seen moves. Each screen comes with the steps that
# lead on to the next: a name is pressed, a pair of numbers moves the pointer there.
TOP_EDGE = [(WIDTH // 2, HEIGHT // 2), (WIDTH // 2, 2)]  # slides the portal's top panel out
RESTING_SCENES = [
    ("first screen", [PORTAL_PLAY]),
    ("main menu", ["_AssetMainMenuSettingsBtn"]),
    ("settings", ["closeBtn", PLAY, CONTINUE]),
    ("play screen", ["_AssetGameHelpBtn"]),
    ("help", [CLOSE, SHOP]),
    ("shop", [CLOSE]),
]
PORTAL_SCENES = [
    ("first screen", [PORTAL_PLAY]),
    ("main menu", [*TOP_EDGE, "btn_pause"]),
    ("pause dialog", ["btn_play", *TOP_EDGE, "btn_login"]),
    ("sign-in dialog", ["btn_close"]),
]


@contextmanager
def development_portal(programs):
    """A portal on loopback; gives the game's options that lead to it."""
    with tempfile.TemporaryDirectory() as folder, running(
            [programs / "dev-portal", "--setup-dir", folder], stdout=subprocess.PIPE) as portal:
        portal.stdout.readline()  # it greets once it listens
        yield ["--settings", f"{folder}/settings.json", "--overlay", f"{folder}/overlay"]


def timeline(scenes):
    """What happens when, the same in the pilot and in the window. Waits are in seconds."""
    events = [("wait", LOADING)]
    for scene, onwards in scenes:
        events.append(("rest", scene))
        for step in onwards:
            events += [("move", step)] if isinstance(step, tuple) else [("wait", SETTLING),
                                                                        ("press", step)]
        events.append(("wait", INTRO))
    return events


def find_resting_places(programs, events, arguments):
    """Where the buttons that the route presses are, as the pilot sees them at the same times."""
    lines = {"wait": lambda seconds: f"wait {seconds * 1000}",
             "rest": lambda _: f"wait {SAMPLE * 1000}",
             "move": lambda point: f"move {point[0]} {point[1]}",
             "press": lambda name: f"tree\npress {name}"}
    script = "".join(lines[kind](what) + "\n" for kind, what in events)
    with saved_game() as data:
        output = subprocess.run([programs / "ostrevane-pilot", "--data-dir", data, *arguments],
                                input=script, capture_output=True, text=True, check=True).stdout
    answers = [json.loads(line) for line in output.splitlines()]
    for answer in answers:
        if not answer["ok"]:
            raise SystemExit(f"the route through the resting screens has changed: {answer['error']}")
    trees = [answer["objects"] for answer in answers if "objects" in answer]
    names = [what for kind, what in events if kind == "press"]
    found = [[seen for seen in tree if seen["name"] == name][-1] for name, tree in zip(names, trees)]
    return [(round(seen["x"] + seen["w"] / 2), round(seen["y"] + seen["h"] / 2)) for seen in found]


class RestingRun(Run):
    """One launch that waits on each screen that waits for the player, and counts its frames."""

    def __init__(self, stack, options, events, places, arguments):
        super().__init__(stack, options, {}, arguments)
        self._events = events
        self._places = iter(places)

    def measure(self):
        for kind, what in self._events:
            if kind == "wait":
                time.sleep(what)
            elif kind == "rest":
                self._rest(what)
            elif kind == "move":
                self._display.xdotool("mousemove", *what)
            else:
                self._display.xdotool("mousemove", *next(self._places), "mousedown", 1,
                                      "mouseup", 1)
        return self.figures


def measure_resting(options, scenes, portal):
    """The frames drawn and the share of a core in each resting scene, over the runs."""
    events = timeline(scenes)
    with ExitStack() as stack:
        arguments = stack.enter_context(development_portal(options.programs)) if portal else []
        places = find_resting_places(options.programs, events, arguments)
        runs = []
        for _ in range(options.runs):
            with ExitStack() as run:
                runs.append(RestingRun(run, options, events, places, arguments).measure())
        return runs


def print_table(runs):
    print(f"{'':40}{'median':>10}{'least':>10}{'most':>10}")
    for name in runs[0]:
        values = [figures[name] for figures in runs]
        print(f"{name:40}{statistics.median(values):10.2f}{min(values):10.2f}{max(values):10.2f}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--runs", type=int, default=3, help="about a minute each")
    parser.add_argument("--driver", default="software", help="the value of SDL_RENDER_DRIVER")
    parser.add_argument("--programs", type=Path, default=HERE.parents[1] / "build/release/bin")
    options = parser.parse_args()

    places = find_places(options.programs)
    runs = []
    for _ in range(options.runs):
        with ExitStack() as stack:
            runs.append(Run(stack, options, places).measure())
    print_table(runs)
    print(f"\nat rest, {SAMPLE} s on each screen that waits for the player")
    print_table(measure_resting(options, RESTING_SCENES, portal=False))
    print("\nthe same, with a development portal on loopback")
    print_table(measure_resting(options, PORTAL_SCENES, portal=True))


if __name__ == "__main__":
    main()
