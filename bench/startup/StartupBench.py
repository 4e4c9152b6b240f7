"""Start-up side by side: the time from exec to the program's first mapped window, and its resident
memory one second later, for GridLark and the peers that are installed (GNOME Sudoku, Tatham's
Solo), in interleaved rounds on one X display, each start with a home of its own.

GridLark starts twice per round: with a fresh home, and with a home in use (settings, a proxy
whose password the secret store keeps, a statistics database).

    StartupBench.py GRIDLARK [--rounds N] [--baseline OTHER_GRIDLARK]

Run it inside an X display and a session bus (run-startup-bench.sh makes both). Prints a table:
program, median start (range) in seconds, median resident memory in MB.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display as xdisplay


def resident_mb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def first_map(command, env):
    """Starts command and returns (seconds to its first mapped top-level window, resident MB one
    second later)."""
    screen = xdisplay.Display()
    root = screen.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    mapped = None
    try:
        deadline = started + 30
        while mapped is None and time.monotonic() < deadline:
            while screen.pending_events():
                event = screen.next_event()
                if event.type == X.MapNotify and not event.override:
                    mapped = time.monotonic() - started
                    break
            if mapped is None:
                time.sleep(0.002)
        time.sleep(1.0)
        memory = resident_mb(process.pid)
    finally:
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
        screen.close()
    if mapped is None:
        raise RuntimeError("%s showed no window in 30 s" % command[0])
    return mapped, memory


def gridlark_home(prepared):
    """A fresh home, or one in use: settings with a level, auto-check, the cell-then-number
    style, a proxy with a password kept in the secret store, and a statistics database."""
    home = tempfile.mkdtemp(prefix="startup-home-")
    if prepared:
        config = os.path.join(home, ".config")
        os.makedirs(config)
        with open(os.path.join(config, "GridLark.conf"), "w") as settings:
            settings.write("[General]\nDifficulty=3\nAutoCheck=1\nGuiSystem=1\nProxyEnabled=1\n"
                           "ProxyAddress=127.0.0.1\nProxyPort=3128\nProxyUserName=ann\n"
                           "ProxyPassword=@ByteArray(secret-service:GridLark/ProxyPassword)\n")
        data = os.path.join(home, ".local", "share", "GridLark")
        os.makedirs(data)
        subprocess.run(["sqlite3", os.path.join(data, "statistics.sqlite"),
                        "CREATE TABLE games(id INTEGER PRIMARY KEY, finished TEXT, level INTEGER, seconds INTEGER);"
                        "INSERT INTO games(finished, level, seconds) VALUES ('2026-12-01T10:00:00', 2, 300);"],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return home


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("gridlark")
    parser.add_argument("--rounds", type=int, default=6)
    parser.add_argument("--baseline", help="another GridLark build to time beside it, such as an older one")
    args = parser.parse_args()

    programs = [("GridLark (fresh home)", [args.gridlark], False), ("GridLark (home in use)", [args.gridlark], True)]
    if args.baseline:
        programs += [("baseline (fresh home)", [args.baseline], False), ("baseline (home in use)", [args.baseline], True)]
    for name, path in (("GNOME Sudoku", "/usr/games/gnome-sudoku"), ("Solo", "/usr/games/sgt-solo")):
        if os.access(path, os.X_OK):
            programs.append((name, [path], False))
        else:
            print("(%s is not installed: skipped)" % name, file=sys.stderr)

    results = {name: ([], []) for name, _, _ in programs}
    for round_number in range(args.rounds):
        for name, command, prepared in programs:
            home = gridlark_home(prepared) if command[0] in (args.gridlark, args.baseline) else tempfile.mkdtemp()
            env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                       XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                       XDG_CACHE_HOME=os.path.join(home, ".cache"))
            try:
                seconds, memory = first_map(command, env)
            finally:
                shutil.rmtree(home, ignore_errors=True)
            results[name][0].append(seconds)
            results[name][1].append(memory)
        print("round %d done" % (round_number + 1), file=sys.stderr)

    print("| program | start, median (range) | resident memory, median |")
    print("|---|---|---|")
    for name, _, _ in programs:
        times, memories = results[name]
        print("| %s | %.2f s (%.2f–%.2f) | %.1f MB |" % (name, statistics.median(times), min(times), max(times),
                                                    statistics.median(memories)))


if __name__ == "__main__":
    main()
