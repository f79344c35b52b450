#!/usr/bin/env python3
"""Start-up of `veltrano --smoke` beside a minimal Qt Widgets window, in the same run.

For three data folders (empty: profile selection; one profile with one project: home screen; one
profile with 500 projects of 20 saved calculations each, about 10 MB: home screen) and for the minimal
window, runs each program repeatedly, interleaved, and reports the median of:
  - the wall time from starting the process to the line it prints at its first paint (measured here),
  - the milliseconds the program reports itself (from the kernel's start time of the process),
  - the peak resident memory (from the kernel, at exit),
  - the processor time (user and system) of the whole run, start-up to exit: on a busy machine the
    steadier figure, as it leaves out the time spent waiting for a core.
Then the ratios against the minimal window (of the wall time, and of the processor time) and the targets: empty at most 1.2 times the minimal
window, home screen at most 1.5 times, and the large data file at most 100 ms and 15 MB more than the
home screen.

    bench/opstart/opstart_meting.py [--build build] [--runs 15]

The platform is whatever QT_QPA_PLATFORM says (offscreen when unset); under Xvfb or a desktop, set
QT_QPA_PLATFORM=xcb and DISPLAY.
"""
import argparse
import json
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BRON = Path(__file__).resolve().parents[2]


def nieuwe_data(map_, gebruikers, projecten):
    """Writes a data file with the given profiles (list) and projects of the first profile."""
    map_.mkdir(parents=True, exist_ok=True)
    db = sqlite3.connect(map_ / "veltrano.db")
    db.execute("PRAGMA application_id = %d" % 0x564C5452)
    db.execute("PRAGMA user_version = 1")
    db.execute("CREATE TABLE voorkeuren (sleutel TEXT PRIMARY KEY NOT NULL, waarde TEXT NOT NULL)")
    if gebruikers:
        db.execute("INSERT INTO voorkeuren VALUES ('gebruikers', ?)", (json.dumps(gebruikers, separators=(",", ":")),))
        db.execute("INSERT INTO voorkeuren VALUES ('actieve_gebruiker', ?)", (gebruikers[0]["id"],))
        db.execute("INSERT INTO voorkeuren VALUES (?, ?)",
                   ("projecten_" + gebruikers[0]["id"], json.dumps(projecten, separators=(",", ":"))))
    db.commit()
    db.close()


def projecten(aantal, berekeningen):
    invoer = json.loads((BRON / "examples" / "standaard-invoer.json").read_text())
    uit = []
    for p in range(aantal):
        uit.append({
            "id": str(1772975109120000 + p * 1000),
            "naam": "Project %d" % (p + 1),
            "aangemaakt": "2026-03-08T14:05:09.120",
            "gewijzigd": "2026-03-08T14:05:09.120",
            "berekeningen": [{
                "id": str(1772975109120000 + p * 1000 + b + 1),
                "naam": "Groep %d" % (b + 1),
                "aangemaakt": "2026-03-08T14:05:09.120",
                "invoerData": dict(invoer, stroomA=float(10 + b)),
            } for b in range(berekeningen)],
        })
    return uit


def maak_data(tmp):
    anna = [{"id": "1772975109120000", "naam": "Anna", "aangemaakt": "2026-03-08T14:05:09.120"}]
    nieuwe_data(tmp / "thuis", anna, projecten(1, 1))
    nieuwe_data(tmp / "groot", anna, projecten(500, 20))


def meet(opdracht, omgeving):
    begin = time.perf_counter()
    proces = subprocess.Popen(opdracht, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=omgeving)
    regel = proces.stdout.readline()
    buiten = (time.perf_counter() - begin) * 1000
    _, status, gebruik = os.wait4(proces.pid, 0)
    proces.stdout.close()
    if status != 0 or not regel.strip():
        raise RuntimeError("%s ended with status %d" % (opdracht[0], status))
    cpu = (gebruik.ru_utime + gebruik.ru_stime) * 1000
    return buiten, float(regel), gebruik.ru_maxrss / 1024, cpu


def main():
    args = argparse.ArgumentParser()
    args.add_argument("--build", default=str(BRON / "build"))
    args.add_argument("--runs", type=int, default=15)
    args.add_argument("--maak-data", help=argparse.SUPPRESS)
    opties = args.parse_args()
    if opties.maak_data:
        maak_data(Path(opties.maak_data))
        return
    app = Path(opties.build) / "src" / "app" / "veltrano"
    minimaal = Path(opties.build) / "bench" / "bench_minimaal_venster"
    for programma in (app, minimaal):
        if not programma.exists():
            sys.exit("%s is missing: build first (./scripts/build)" % programma)

    omgeving = dict(os.environ)
    omgeving.setdefault("QT_QPA_PLATFORM", "offscreen")
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        (tmp / "leeg").mkdir()  # a first start: no data file at all
        # In a process of its own: a child started from this one would count this one's memory (the
        # generated projects) in its peak, which is taken over fork and exec.
        subprocess.run([sys.executable, __file__, "--maak-data", str(tmp)], check=True)
        groot_mb = (tmp / "groot" / "veltrano.db").stat().st_size / 1e6

        gevallen = {"minimal window": ([str(minimaal)], None),
                    "empty (profile selection)": ([str(app), "--smoke"], tmp / "leeg"),
                    "home screen (1 project)": ([str(app), "--smoke"], tmp / "thuis"),
                    "large data file (%.1f MB)" % groot_mb: ([str(app), "--smoke"], tmp / "groot")}
        metingen = {naam: [] for naam in gevallen}
        for _ in range(opties.runs):
            for naam, (opdracht, map_) in gevallen.items():
                env = dict(omgeving)
                if map_ is not None:
                    env["VELTRANO_DATA_DIR"] = str(map_)
                metingen[naam].append(meet(opdracht, env))

    mediaan = {naam: tuple(statistics.median(m[i] for m in lijst) for i in range(4))
               for naam, lijst in metingen.items()}
    print("platform %s, %d runs each, medians; load %s" % (omgeving["QT_QPA_PLATFORM"], opties.runs,
                                                           " ".join("%.2f" % l for l in os.getloadavg())))
    print("%-30s %12s %12s %10s %8s %10s %8s" % ("", "outside ms", "reported ms", "RSS MB", "ratio",
                                                 "CPU ms", "ratio"))
    basis = mediaan["minimal window"][0]
    cpuBasis = mediaan["minimal window"][3]
    for naam, (buiten, zelf, rss, cpu) in mediaan.items():
        print("%-30s %12.1f %12.0f %10.1f %8.2f %10.1f %8.2f"
              % (naam, buiten, zelf, rss, buiten / basis, cpu, cpu / cpuBasis))
    namen = list(mediaan)
    leeg, thuis, groot = (mediaan[n] for n in namen[1:])
    print()
    print("empty / minimal       %.2f (target <= 1.20); CPU %.2f" % (leeg[0] / basis, leeg[3] / cpuBasis))
    print("home / minimal        %.2f (target <= 1.50); CPU %.2f" % (thuis[0] / basis, thuis[3] / cpuBasis))
    print("large - home          %+.1f ms (target <= 100), %+.1f MB (target <= 15); CPU %+.1f ms"
          % (groot[0] - thuis[0], groot[2] - thuis[2], groot[3] - thuis[3]))


if __name__ == "__main__":
    main()
