"""The game as a screen reader meets it over AT-SPI: what Orca relies on to speak the board.

Orca finds the window of a focused object by walking up its ancestors to the first frame, dialog or
window, and keeps quiet about focus inside one that is not active. It ignores a new name of a table
cell, and a focus event for the object that already has the focus. So: the window is the only
frame above the board and is active; every ancestor of the board is named and showing; every move
of the cursor frame, every digit typed and every mark set is a focus event for a cell whose name
says what it now holds; and a closed menu gives the focus back to the cell.

Run by ScreenReaderTest.sh inside a display, a session bus and the accessibility bus of their own.
"""

import os
import queue
import subprocess
import sys
import tempfile
import threading
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv.pop(1)
WAIT = 60.0  # seconds for an event or a window to come, on a busy machine


def state_names(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def find_app(name, process):
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise AssertionError("the game ended at once, exit status %s" % process.returncode)
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    raise AssertionError("no accessible application named %s" % name)


def find_role(obj, role):
    if obj.getRole() == role:
        return obj
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        found = find_role(child, role) if child is not None else None
        if found is not None:
            return found
    return None


def ancestors(obj):
    """The object's ancestors below the application, nearest first."""
    result = []
    parent = obj.parent
    while parent is not None and parent.getRole() != pyatspi.ROLE_APPLICATION:
        result.append(parent)
        parent = parent.parent
    return result


def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


class TScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = tempfile.TemporaryDirectory()
        config = os.path.join(cls.home.name, ".config")
        os.makedirs(config)
        with open(os.path.join(config, "GridLark.conf"), "w") as settings:
            settings.write("[General]\nGuiSystem=1\n")  # cell then number: the cursor frame is on the board
        env = dict(os.environ, HOME=cls.home.name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   LANGUAGE="", LC_ALL="C.UTF-8")
        cls.game = subprocess.Popen([PROGRAM], env=env)
        cls.app = find_app("GridLark", cls.game)
        cls.window_id = None
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline and not cls.window_id:
            found = subprocess.run(["xdotool", "search", "--name", "升目丸"], capture_output=True, text=True)
            cls.window_id = found.stdout.split()[-1] if found.stdout.split() else None
            time.sleep(0.2)
        assert cls.window_id, "the game's window never showed"
        # No window manager here: the test gives the window the input focus, as one would.
        subprocess.run(["xdotool", "windowfocus", "--sync", cls.window_id], check=True)

    @classmethod
    def tearDownClass(cls):
        cls.game.terminate()
        try:
            cls.game.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            cls.game.kill()
        cls.home.cleanup()

    def window(self):
        return self.app.getChildAtIndex(0)

    def board(self):
        board = find_role(self.window(), pyatspi.ROLE_TABLE)
        self.assertIsNotNone(board, "no table on the window")
        return board

    def wait_active(self):
        deadline = time.monotonic() + WAIT
        while time.monotonic() < deadline and "active" not in state_names(self.window()):
            time.sleep(0.1)

    def focus_events_while(self, *steps):
        """Runs each step (a list of keys, or keys and the role whose focus ends the step; a table
        cell unless said) and returns, per step, the focus events heard: (role, name, roles of
        the ancestors, the top-level ancestor's states)."""
        heard = queue.Queue()

        def on_focus(event):
            source = event.source
            try:
                chain = ancestors(source)
                top = chain[-1] if chain else source
                heard.put((source.getRole(), source.name, [a.getRole() for a in chain], state_names(top)))
            except Exception as error:  # a defunct object: told as such
                heard.put((None, "defunct: %s" % error, [], set()))

        results = []
        failure = []

        def drive():
            try:
                time.sleep(0.3)
                for step in steps:
                    keys, until = (step[0], step[1]) if isinstance(step, tuple) else (step, pyatspi.ROLE_TABLE_CELL)
                    key(*keys)
                    got = []
                    deadline = time.monotonic() + WAIT
                    while time.monotonic() < deadline:
                        try:
                            got.append(heard.get(timeout=0.2))
                        except queue.Empty:
                            if got and got[-1][0] == until:
                                break
                    results.append(got)
            except Exception as error:
                failure.append(error)
            finally:
                GLib.idle_add(pyatspi.Registry.stop)

        pyatspi.Registry.registerEventListener(on_focus, "focus:")
        threading.Thread(target=drive, daemon=True).start()
        pyatspi.Registry.start()
        pyatspi.Registry.deregisterEventListener(on_focus, "focus:")
        if failure:
            raise failure[0]
        return results

    def last_cell(self, events):
        self.assertTrue(events, "no focus event")
        role, name, chain, top_states = events[-1]
        self.assertEqual(role, pyatspi.ROLE_TABLE_CELL, events)
        # What Orca does with it: the first frame above the cell is the active window.
        self.assertEqual([r for r in chain if r in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG)],
                         [pyatspi.ROLE_FRAME], "the window is the only frame above the cell")
        self.assertIn("active", top_states)
        return name

    def test_1_the_window_is_an_active_frame_over_named_showing_ancestors(self):
        self.wait_active()
        window = self.window()
        self.assertEqual(window.getRole(), pyatspi.ROLE_FRAME)
        self.assertEqual(window.name, "升目丸")
        self.assertTrue({"active", "showing", "visible"} <= state_names(window))
        board = self.board()
        self.assertEqual((board.name, board.getRole()), ("盤面", pyatspi.ROLE_TABLE))
        table = board.queryTable()
        self.assertEqual((table.nRows, table.nColumns), (9, 9))
        chain = ancestors(board)
        self.assertEqual((chain[-1].getRole(), chain[-1].name), (window.getRole(), window.name))
        for ancestor in chain:
            with self.subTest(ancestor=ancestor.name):
                self.assertTrue(ancestor.name, "an unnamed %s above the board" % ancestor.getRoleName())
                self.assertIn("showing", state_names(ancestor))
        for ancestor in chain[:-1]:
            self.assertNotIn(ancestor.getRole(), (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG),
                             "%s would be taken for a window of its own" % ancestor.name)

    def test_2_every_move_typed_digit_and_mark_is_spoken_as_the_focused_cell(self):
        self.wait_active()
        moves = self.focus_events_while(["Right"], ["Down"], ["Left"], ["Up"])
        self.assertEqual([self.last_cell(events) for events in moves],
                         ["1 行 2 列, 空き", "2 行 2 列, 空き", "2 行 1 列, 空き", "1 行 1 列, 空き"])
        # A new game, then the first empty cell of the first row.
        subprocess.run(["xdotool", "key", "ctrl+n"], check=True)
        deadline = time.monotonic() + WAIT
        board = self.board()
        while time.monotonic() < deadline and not any("問題の数字" in board.getChildAtIndex(i).name for i in range(81)):
            time.sleep(0.1)
        row = [board.getChildAtIndex(i).name for i in range(9)]
        empty = next(i for i, name in enumerate(row) if "空き" in name)
        cell = "1 行 %d 列" % (empty + 1)
        steps = [["Right"]] * empty + [["7"], ["Delete"], ["ctrl+3"], ["ctrl+5"], ["ctrl+3"], ["ctrl+0"]]
        spoken = [self.last_cell(events) for events in self.focus_events_while(*steps)]
        self.assertEqual(spoken[:empty], row[1:empty + 1], "each move names the cell")
        self.assertEqual(spoken[empty:], [cell + ", 7, 入力した数字", cell + ", 空き", cell + ", 空き, 候補 3",
                                          cell + ", 空き, 候補 3 5", cell + ", 空き, 候補 5", cell + ", 空き"])

    def test_3_a_closed_menu_gives_the_focus_back_to_the_cell(self):
        self.wait_active()
        for opening in ("F10", "alt+o"):
            with self.subTest(menu=opening):
                in_menu, closed = self.focus_events_while(([opening, "Down"], pyatspi.ROLE_MENU_ITEM), ["Escape"])
                self.assertEqual(in_menu[-1][0], pyatspi.ROLE_MENU_ITEM, in_menu)
                self.assertRegex(self.last_cell(closed), r"^\d 行 \d 列, ")


if __name__ == "__main__":
    unittest.main(verbosity=2)
