#!/usr/bin/env python3
"""Reads Google Benchmark JSON and prints one table: benchmark, figure, target, met or not."""
import json
import re
import sys

# The median of the repetitions where there are several (a virtual machine's second core comes
# and goes), else the one run.
benchmarks = json.load(open(sys.argv[1]))["benchmarks"]
runs = {b["run_name"]: b for b in benchmarks if b.get("aggregate_name") == "median"} or \
    {b["name"]: b for b in benchmarks if b.get("run_type", "iteration") == "iteration"}


def ns(name):
    b = runs[name]
    scale = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
    return b["real_time"] * scale


rows = []


def row(name, figure, target, met):
    rows.append((name, figure, target, "met" if met else "NOT MET"))


for n in (10, 1000, 100000, 1000000):
    ours, gsl, floor = ns(f"BM_VellCalc/{n}"), ns(f"BM_GslFitLinear/{n}"), ns(f"BM_TwoStreamingPasses/{n}")
    # Exact sums end in a fixed cost of about a microsecond: small lists are reported, the
    # keystroke is held to the rounded fit it replaced, and 10^6 points to GSL.
    row(f"fit, {n} points: ours / GSL", f"{ours / 1e3:.2f} us / {gsl / 1e3:.2f} us = {ours / gsl:.2f}",
        "<= 1.0" if n == 1000000 else "(reported)", ours <= gsl or n != 1000000)
    if n in (1000, 1000000):
        rounded = ns(f"BM_RoundedTwoPassFit/{n}")
        row(f"fit, {n} points: exact / the rounded two-pass fit it replaced",
            f"{ours / 1e3:.2f} us / {rounded / 1e3:.2f} us = {ours / rounded:.2f}", "<= 2.0" if n == 1000 else "(reported)",
            ours <= 2 * rounded or n != 1000)
    fit = runs[f"BM_VellCalc/{n}"]
    apart, ours_off, gsl_off = fit["apart_from_gsl"], fit["ours_off"], fit["gsl_off"]
    if apart <= 1e-9:
        row(f"fit, {n} points: results apart from GSL's", f"{apart:.1e} relative", "<= 1e-9", True)
    else:
        # Where the two differ, a fit in extended precision tells whose digits are off.
        row(f"fit, {n} points: results apart from GSL's", f"{apart:.1e}; off the exact fit: ours {ours_off:.1e}, GSL {gsl_off:.1e}",
            "<= 1e-9, or GSL is the one off", ours_off < gsl_off)
    if n == 1000000:
        row(f"fit, {n} points: ours / two streaming passes", f"{ours / 1e3:.0f} us / {floor / 1e3:.0f} us = {ours / floor:.2f}",
            "<= 4.0", ours <= 4 * floor)
quality, floor = ns("BM_FitAndQuality/1000000"), ns("BM_TwoStreamingPasses/1000000")
row("fit plus quality, 10^6 points / two streaming passes", f"{quality / 1e3:.0f} us / {floor / 1e3:.0f} us = {quality / floor:.2f}",
    "<= 3.5", quality <= 3.5 * floor)
snprintf = ns("BM_Snprintf15e")
for label in ("result_16_1_0", "field_16_0_0", "correlation_16_1_m4", "axis_4_0_0"):
    t = ns(f"BM_RealToStringForm/{label}")
    target = label != "axis_4_0_0" and label != "correlation_16_1_m4"
    row(f"number text {label} / snprintf(%.15e)", f"{t:.0f} ns / {snprintf:.0f} ns = {t / snprintf:.2f}",
        "<= 2.0" if target else "(reported)", t <= 2 * snprintf or not target)
row("to_chars(scientific, 15)", f"{ns('BM_ToChars'):.0f} ns", "(reported)", True)
for n in (10, 1000, 100000):
    t = ns(f"BM_PaintOffscreen96dpi/{n}")
    row(f"paint into a 96-dpi image, {n} points", f"{t / 1e6:.2f} ms", "< 150 ms" if n == 100000 else "(reported)",
        n != 100000 or t < 150e6)
t = ns("BM_PaintOffscreen96dpi/1000000")
row("paint into a 96-dpi image, 10^6 points", f"{t / 1e6:.2f} ms", "(reported)", True)
report = ns("BM_PaintReport96dpi/1000000")
row("report look with band and residuals, 10^6 points, against the classic paint", f"{report / 1e6:.2f} ms ({report / t:.2f}x)", "<= 2x", report <= 2 * t)
t = ns("BM_KeystrokePath/1000/0")
row("keystroke path, 1000 points", f"{t / 1e6:.2f} ms", "< 4 ms (1.56 ms before painting by coverage)", t < 4e6)
t, floor = ns("BM_KeystrokePath/1000000/0"), ns("BM_TwoStreamingPasses/1000000")
row("keystroke path, 10^6 points", f"{t / 1e6:.2f} ms", "<= 9 ms", t <= 9e6)
row("keystroke path, 10^6 points / two streaming passes", f"{t / 1e6:.2f} ms / {floor / 1e6:.2f} ms = {t / floor:.1f}",
    "<= 12", t <= 12 * floor)
t = ns("BM_KeystrokePath/1000000/1")
row("keystroke path, 10^6 points, each with its own σy and σx (York)", f"{t / 1e6:.2f} ms", "<= 33 ms", t <= 33e6)
for errors, target, kind in ((0, 16, ""), (1, 33, ", each with its own σy and σx (York)")):
    for mode, what in ((0, "a point left out or brought back"), (1, "the fit range's end moved")):
        t = ns(f"BM_ChooseFitted/1000000/{errors}/{mode}")
        row(f"{what}, 10^6 points{kind}: refit and repaint", f"{t / 1e6:.2f} ms", f"<= {target} ms", t <= target * 1e6)
t = ns("BM_LawKeystroke/1000000")
row("keystroke, 10^6 points, y = C·e^(k·x): refit and repaint", f"{t / 1e6:.2f} ms", "<= 16 ms", t <= 16e6)
t = ns("BM_SeriesKeystroke/1000000")
row("keystroke, 10^6 points in 16 series: refit one, repaint all", f"{t / 1e6:.2f} ms", "<= 16 ms", t <= 16e6)
york_out = ns("BM_YorkFit/1")
weighted, york = ns("BM_WeightedFit"), ns("BM_YorkFit/0")
row("weighted fit, 10^6 points / two streaming passes", f"{weighted / 1e6:.2f} ms / {floor / 1e6:.2f} ms = {weighted / floor:.1f}",
    "<= 3", weighted <= 3 * floor)
row("York fit, 10^6 points / two streaming passes", f"{york / 1e6:.2f} ms / {floor / 1e6:.2f} ms = {york / floor:.1f} "
    f"({runs['BM_YorkFit/0']['passes']:.0f} passes)", "<= 25", york <= 25 * floor)
row("York fit, 10^6 points, one left out / two streaming passes", f"{york_out / 1e6:.2f} ms / {floor / 1e6:.2f} ms = {york_out / floor:.1f} "
    f"({runs['BM_YorkFit/1']['passes']:.0f} passes)", "<= 25", york_out <= 25 * floor)
t = ns("BM_OpenToPaintedPlot/1000000/iterations:3")
row("open a 10^6-point file to a painted plot", f"{t / 1e6:.0f} ms", "<= 120 ms", t <= 120e6)
for arg, kind in ((0, "PDF"), (1, "SVG")):
    b = runs[f"BM_VectorPicture/{arg}/iterations:2"]
    t, size = ns(f"BM_VectorPicture/{arg}/iterations:2"), b["bytes"]
    row(f"{kind} of 10^6 points: size", f"{size / 1e6:.2f} MB", "<= 5 MB", size <= 5e6)
    row(f"{kind} of 10^6 points: time", f"{t / 1e6:.0f} ms", "<= 2000 ms", t <= 2e9)

t = ns("BM_TableKeystroke/1000000")
row("point table, 10^6 points: refresh and repaint per keystroke", f"{t / 1e6:.2f} ms", "< 2 ms", t < 2e6)

read, bare = ns("BM_ReadPointsText/1000000"), ns("BM_BareFromChars/1000000")
row("read a 10^6-point text", f"{read / 1e6:.0f} ms", "<= 500 ms", read <= 500e6)
row("read a 10^6-point text / bare from_chars loop", f"{read / 1e6:.0f} ms / {bare / 1e6:.0f} ms = {read / bare:.2f}", "<= 4.0",
    read <= 4 * bare)
if len(sys.argv) > 3:
    commands = {r["command"]: r for r in json.load(open(sys.argv[2]))["results"]}
    fit, awk = min(commands["vell"]["times"]), min(commands["awk"]["times"])
    row("vell --fit, 10^6 points, start to exit / awk", f"{fit * 1e3:.0f} ms / {awk * 1e3:.0f} ms = {fit / awk:.2f}", "<= 1.0",
        fit <= awk)
    peak = int(open(sys.argv[3]).read().split()[-1]) / 1024
    row("vell --fit, 10^6 points, peak memory", f"{peak:.0f} MB", "<= 100 MB", peak <= 100)
if len(sys.argv) > 4:
    opened = float(open(sys.argv[4]).read().strip().split()[-2])
    row("vell with 10^6 points open (plot, table), peak memory", f"{opened:.0f} MB", "<= 100 MB", opened <= 100)

# A formula refitted from the last answer at a keystroke, against one pass of the model and its
# derivatives over the points.
for name, label, target in (("Damped", "10^5 points, 5-parameter damped oscillation", 30e6), ("Gauss", "10^6 points, Gaussian on a line", 250e6)):
    t, one = ns(f"BM_FormulaRefit{name}"), ns(f"BM_FormulaPass{name}")
    row(f"keystroke, {label}: refit", f"{t / 1e6:.1f} ms = {t / one:.1f} passes of the model and its derivatives", f"<= {target / 1e6:.0f} ms", t <= target)

read, scope = ns("BM_ReadPointsText/1000000"), ns("BM_ReadScopeExport/1000000")
row("open a 10^6-row scope export (sniff and read) / read vell's own file", f"{scope / 1e6:.0f} ms / {read / 1e6:.0f} ms = {scope / read:.2f}",
    "<= 2.0", scope <= 2 * read)
small, large = ns("BM_Sniff/10000"), ns("BM_Sniff/1000000")
row("sniff a scope export, 10^6 rows / 10^4 rows", f"{large / 1e6:.2f} ms / {small / 1e6:.2f} ms = {large / small:.2f}",
    "<= 1.5 (a bounded prefix)", large <= 1.5 * small)
if len(sys.argv) > 5:
    copy, whole, extra, own = map(float, re.findall(r"(\d+(?:\.\d+)?) (?:s|MB)\b", open(sys.argv[5]).read()))
    row("recovery write, 10^7 points: whole", f"{whole:.2f} s (the copy on the user's thread {copy * 1e3:.0f} ms)", "<= 1 s", whole <= 1)
    row("recovery write, 10^7 points: extra peak memory", f"{extra:.0f} MB / the list's points {own:.0f} MB", "<= 1.0", extra <= own)

if len(sys.argv) > 6:
    opened = float(open(sys.argv[6]).read().strip().split()[-2])
    row("vell with 10^6 points open, each with σy and σx (plot, table), peak memory", f"{opened:.0f} MB", "<= 120 MB", opened <= 120)

if len(sys.argv) > 8:
    commands = {r["command"]: r for r in json.load(open(sys.argv[7]))["results"]}
    fit, awk = min(commands["vell"]["times"]), min(commands["awk"]["times"])
    row("vell --fit, 10^7 points, start to exit / awk", f"{fit * 1e3:.0f} ms / {awk * 1e3:.0f} ms = {fit / awk:.2f}", "<= 0.8",
        fit <= 0.8 * awk)
    peak = int(open(sys.argv[8]).read().split()[-1]) / 1024
    row("vell --fit, 10^7 points, peak memory", f"{peak:.0f} MB", "<= 64 MB", peak <= 64)

if len(sys.argv) > 9:
    # A live run at 10^4 lines a second, the plot following: each reading's way to the screen.
    said = open(sys.argv[9]).read()
    median, worst = map(float, re.search(r"median (\d+(?:\.\d+)?) ms, worst (\d+(?:\.\d+)?) ms", said).groups())
    row("live, 10^4 lines a second for 10 s: a line to the screen, median / worst", f"{median:.0f} ms / {worst:.0f} ms", "(reported)",
        "every point kept" in said)
    busy = float(re.search(r"at most: (\d+(?:\.\d+)?) ms", open(sys.argv[9].replace(".txt", "-busy.txt")).read()).group(1))
    row("live fit of 10^5 points: the windows busy at a time, at most", f"{busy:.1f} ms", "(reported)", True)

widths = [max(len(r[i]) for r in rows) for i in range(4)]
header = ("benchmark", "figure", "target", "")
for r in [header] + rows:
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
sys.exit(0 if all(r[3] == "met" for r in rows) else 1)
