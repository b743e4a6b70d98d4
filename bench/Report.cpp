// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/Report.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace {

// Turns a tab-separated file of benchmark measurements into a Markdown report and the two input
// files of a gnuplot chart. The rows are first grouped by phase, label, size and who was measured,
// repetitions of one group together. The report function then asks for medians or maxima by those
// four names, writes table after table, and collects the ratios that have a limit for a table near
// the end. A missing or failed measurement travels as NaN through all the arithmetic and becomes a
// dash only when it is formatted. Only failed measurements decide the returned result.
struct Figure {
  std::vector<double> seconds;
  std::vector<double> maxrssKb;
  bool failed = false;
  std::string note;
};

// Takes its own copy because it has to sort. An even count gives the mean of the two middle
// values: 1, 2, 3, 10 gives 2.5. No values give NaN, which the callers treat as not measured.
double Median(std::vector<double> v) {
  if (v.empty()) return NAN;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Joins the four names into the map key. The same text is printed in the list of failed runs, for
// example delete|nobus|large|find.
std::string Key(const std::string& phase, const std::string& label, const std::string& size,
                const std::string& who) {
  return phase + "|" + label + "|" + size + "|" + who;
}

std::string Num(double v, const char* unit = "") {
  if (std::isnan(v)) return "–";
  char buf[64];
  if (v >= 100)
    std::snprintf(buf, sizeof buf, "%.0f%s", v, unit);
  else if (v >= 10)
    std::snprintf(buf, sizeof buf, "%.1f%s", v, unit);
  else if (v >= 1)
    std::snprintf(buf, sizeof buf, "%.2f%s", v, unit);
  else
    std::snprintf(buf, sizeof buf, "%.3f%s", v, unit);
  return buf;
}

// Below one second the value is shown in milliseconds: 0.0456 gives "45.6 ms", while 2.5 gives
// "2.50 s".
std::string Secs(double s) {
  if (std::isnan(s)) return "–";
  return s < 1 ? Num(s * 1000, " ms") : Num(s, " s");
}

// For display only: a missing side or a divisor that is not positive gives a dash. The targets
// divide the raw numbers themselves, because they need the value and not its text.
std::string Ratio(double a, double b) {
  if (std::isnan(a) || std::isnan(b) || b <= 0) return "–";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2fx", a / b);
  return buf;
}

// Looks up one name in a note of the form "files=1000;folders=10". The match must start the item
// and include the equals sign, so "selected" does not pick up "find-selected=5". Blanks are not
// trimmed; the first match wins, and an absent name gives an empty string.
std::string NoteValue(const std::string& note, const std::string& name) {
  std::stringstream in(note);
  std::string item;
  while (std::getline(in, item, ';'))
    if (item.rfind(name + "=", 0) == 0) return item.substr(name.size() + 1);
  return "";
}

// Holds every measurement, grouped by key. The map is filled in the constructor and not changed
// afterwards, so the pointers that Find returns stay valid as long as the object lives.
class Results {
 public:
  // Cells 0 to 3 name the group, 5 is seconds, 6 is memory in kB, 7 is the status and 8 an
  // optional note. A file that cannot be opened yields no rows, so every lookup then finds
  // nothing.
  explicit Results(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      std::vector<std::string> f;
      std::stringstream cells(line);
      std::string cell;
      while (std::getline(cells, cell, '\t')) f.push_back(cell);
      // A short line, such as an empty one, is passed over before its cells are indexed.
      if (f.size() < 8) continue;
      // Creates the group at its first row, even when that row failed, so that a group with
      // nothing but failures is still reported.
      Figure& fig = figures_[Key(f[0], f[1], f[2], f[3])];
      // One row that is not "ok" marks the whole group for good. Later good rows still add their
      // values, but the medians and maxima of the group stay NaN.
      if (f[7] != "ok") {
        fig.failed = true;
        continue;
      }
      // std::stod throws when the cell does not begin with a number, so a row marked "ok" must
      // carry both figures.
      fig.seconds.push_back(std::stod(f[5]));
      fig.maxrssKb.push_back(std::stod(f[6]));
      // The last good row that has a note decides; earlier notes of the group are overwritten.
      if (f.size() > 8) fig.note = f[8];
    }
  }

  // Gives null for a group without any row, and a group that failed is returned like any other.
  // Callers that want figures go through the methods below, which check the failed mark.
  const Figure* Find(const std::string& phase, const std::string& label, const std::string& size,
                     const std::string& who) const {
    const auto it = figures_.find(Key(phase, label, size, who));
    return it == figures_.end() ? nullptr : &it->second;
  }
  double Seconds(const std::string& phase, const std::string& label, const std::string& size,
                 const std::string& who) const {
    const Figure* f = Find(phase, label, size, who);
    return f && !f->failed ? Median(f->seconds) : NAN;
  }
  // The worst repetition instead of the median. The emptiness check must come before the
  // dereference, since the largest element of an empty range is its end.
  double Largest(const std::string& phase, const std::string& label, const std::string& size,
                 const std::string& who) const {
    const Figure* f = Find(phase, label, size, who);
    return f && !f->failed && !f->seconds.empty()
               ? *std::max_element(f->seconds.begin(), f->seconds.end())
               : NAN;
  }
  // The median peak memory in kB, under the same rules as Seconds; the report divides by 1024 to
  // show MiB.
  double Rss(const std::string& phase, const std::string& label, const std::string& size,
             const std::string& who) const {
    const Figure* f = Find(phase, label, size, who);
    return f && !f->failed ? Median(f->maxrssKb) : NAN;
  }
  // The tree's facts are kept in the note of a "counts" row. The first label that has such a row
  // answers, even if its note lacks the name, in which case the result is empty.
  std::string Counts(const std::string& size, const std::string& name) const {
    for (const char* label : {"nobus", "bus"}) {
      const Figure* f = Find("tree", label, size, "counts");
      if (f) return NoteValue(f->note, name);
    }
    return "";
  }
  // Counts the good rows only, also in a group that is marked as failed.
  int Reps(const std::string& phase, const std::string& label, const std::string& size,
           const std::string& who) const {
    const Figure* f = Find(phase, label, size, who);
    return f ? static_cast<int>(f->seconds.size()) : 0;
  }
  std::vector<std::string> Failures() const {
    std::vector<std::string> out;
    for (const auto& [key, fig] : figures_)
      if (fig.failed) out.push_back(key);
    return out;
  }

 private:
  std::map<std::string, Figure> figures_;
};

// A ratio and the most it may be. NaN as the measured value means that one of its sides is
// missing.
struct Target {
  std::string what;
  double measured;
  double limit;
};

}  // namespace

// Writes the sections in order and adds each target beside the table it belongs to. Returns false
// only if some measurement failed; missed or unmeasured targets leave the result true.
bool PrintReport(const std::string& resultsFile, const std::string& outDir, std::ostream& out) {
  const Results r(resultsFile);
  std::vector<Target> targets;
  const char* sizes[] = {"small", "medium", "large", "flat"};
  char host[256] = "";
  gethostname(host, sizeof host);

  // The number of runs is read from the small delete measurement and stands for the other tables
  // as well. Start-up has its own count and uses "-" as its size, since it has no tree.
  out << "Machine: " << sysconf(_SC_NPROCESSORS_ONLN) << " cores. Each figure is the median of "
      << r.Reps("delete", "nobus", "small", "baksweep")
      << " runs (start-up: " << r.Reps("startup", "nobus", "-", "baksweep")
      << "); every run had a fresh copy of its tree.\n\n";

  out << "### Delete for good, whole tree\n\n"
      << "| tree | folders | files | removed (find: as given) | BakSweep | find | find, same "
         "set | floor | BakSweep / find | BakSweep / find, same set | BakSweep / floor | find / "
         "floor |\n"
      << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  // A tree gets no row when both the program and plain find are missing; for the large tree its
  // three targets are then left out too. With one of them present the row appears, with dashes for
  // what is missing.
  for (const char* size : sizes) {
    const double b = r.Seconds("delete", "nobus", size, "baksweep");
    const double f = r.Seconds("delete", "nobus", size, "find");
    const double fs = r.Seconds("delete", "nobus", size, "find-same");
    const double fl = r.Seconds("delete", "nobus", size, "floor");
    if (std::isnan(b) && std::isnan(f)) continue;
    out << "| " << size << " | " << r.Counts(size, "folders") << " | " << r.Counts(size, "files")
        << " | " << r.Counts(size, "selected") << " (" << r.Counts(size, "find-selected") << ") | "
        << Secs(b) << " | " << Secs(f) << " | " << Secs(fs) << " | " << Secs(fl) << " | "
        << Ratio(b, f) << " | " << Ratio(b, fs) << " | " << Ratio(b, fl) << " | " << Ratio(f, fl)
        << " |\n";
    if (std::string(size) == "large") {
      targets.push_back({"delete, large: BakSweep / find", b / f, 1.2});
      targets.push_back({"delete, large: BakSweep / find, same set", b / fs, 1.2});
      targets.push_back({"delete, large: BakSweep / floor", b / fl, 1.2});
    }
  }

  const double bs = r.Seconds("delete", "nobus", "small", "baksweep");
  const double bl = r.Seconds("delete", "nobus", "large", "baksweep");
  const double fsm = r.Seconds("delete", "nobus", "small", "find");
  const double flg = r.Seconds("delete", "nobus", "large", "find");
  out << "\nGrowth, large / small: BakSweep " << Ratio(bl, bs) << ", find " << Ratio(flg, fsm)
      << " (the large tree has " << r.Counts("large", "files") << " files against "
      << r.Counts("small", "files") << ").\n";
  // Added whether or not the trees were measured, so a missing side shows as "not measured". With
  // 0.5 s for small and 5 s for large the ratio is 10, within the limit of 12.
  targets.push_back({"growth: BakSweep large / small", bl / bs, 12});

  out << "\n### Folder collection alone\n\n"
      << "| tree | BakSweep | find -type d | BakSweep / find |\n|---|---:|---:|---:|\n";
  for (const char* size : sizes) {
    const double b = r.Seconds("collect", "nobus", size, "baksweep");
    const double f = r.Seconds("collect", "nobus", size, "find-type-d");
    if (std::isnan(b) && std::isnan(f)) continue;
    out << "| " << size << " | " << Secs(b) << " | " << Secs(f) << " | " << Ratio(b, f) << " |\n";
    if (std::string(size) == "large")
      targets.push_back({"collection, large: BakSweep / find -type d", b / f, 1.5});
  }

  out << "\n### Trash\n\n"
      << "| tree | session bus | files | BakSweep | gio trash, one call | BakSweep / gio | "
         "BakSweep "
         "per file | gio per file |\n|---|---|---:|---:|---:|---:|---:|---:|\n";
  // Each tree can appear twice, once without and once with a session bus, and the small tree adds
  // a separate target for each.
  for (const char* label : {"nobus", "bus"}) {
    for (const char* size : sizes) {
      const double b = r.Seconds("trash", label, size, "baksweep");
      const double g = r.Seconds("trash", label, size, "gio-trash");
      if (std::isnan(b) && std::isnan(g)) continue;
      const Figure* fig = r.Find("trash", label, size, "gio-trash");
      const std::string fileCount = fig ? NoteValue(fig->note, "files") : "";
      // The file count comes from the note of the gio row. The check keeps std::stod from throwing
      // on an empty string, and NaN turns both per-file cells into dashes. For example, 2 s over
      // 1000 files is 2.00 ms per file.
      const double files = fileCount.empty() ? NAN : std::stod(fileCount);
      out << "| " << size << " | " << (std::string(label) == "bus" ? "yes" : "no") << " | "
          << NoteValue(fig ? fig->note : "", "files") << " | " << Secs(b) << " | " << Secs(g)
          << " | " << Ratio(b, g) << " | " << Num(b / files * 1000, " ms") << " | "
          << Num(g / files * 1000, " ms") << " |\n";
      if (std::string(size) == "small")
        targets.push_back({std::string("trash, small, ") +
                               (std::string(label) == "bus" ? "with" : "without") +
                               " a session bus: BakSweep / gio trash",
                           b / g, 0.35});
    }
  }

  out << "\n### Undo of a trash run\n\n"
      << "| tree | files | trash run | its undo | undo / run |\n|---|---:|---:|---:|---:|\n";
  for (const char* size : sizes) {
    const double run = r.Seconds("undo", "nobus", size, "trash-run");
    const double undo = r.Seconds("undo", "nobus", size, "undo");
    if (std::isnan(run) && std::isnan(undo)) continue;
    const Figure* fig = r.Find("undo", "nobus", size, "undo");
    out << "| " << size << " | " << NoteValue(fig ? fig->note : "", "files") << " | " << Secs(run)
        << " | " << Secs(undo) << " | " << Ratio(undo, run) << " |\n";
    if (std::string(size) == "small")
      targets.push_back({"undo, small: the undo / its trash run", undo / run, 1.0});
  }

  {
    // The run without a window: the same large tree, deleted for good.
    std::vector<int> cores;
    // Tries each possible name from cli-1 to cli-1024, so the list is in ascending order and its
    // last entry is the largest core count measured, not necessarily that of the machine. A failed
    // group is listed too, with dashes.
    for (int n = 1; n <= 1024; ++n)
      if (r.Find("cli", "nobus", "large", "cli-" + std::to_string(n))) cores.push_back(n);
    if (!cores.empty()) {
      const int all = cores.back();
      const double fs = r.Seconds("cli", "nobus", "large", "find-same");
      const double fs2 = r.Seconds("cli", "nobus", "large", "find-same-2");
      const double fl = r.Seconds("cli", "nobus", "large", "floor");
      const double one = r.Seconds("cli", "nobus", "large", "cli-1");
      out << "\n### Without a window (baksweep --no-window --for-good), large tree\n\n"
          << "find asked for the same files: " << Secs(fs) << " (on two cores: " << Secs(fs2)
          << "); floor walker (one thread): " << Secs(fl)
          << "; the window's run: " << Secs(r.Seconds("delete", "nobus", "large", "baksweep"))
          << ".\n\n"
          << "| cores | BakSweep | / find, same set (2 cores: find on the same two) | / floor | "
             "speed-up over 1 core |\n"
          << "|---:|---:|---:|---:|---:|\n";
      for (const int n : cores) {
        // The two-core row is compared with find on two cores, the others with the ordinary find
        // figure. The speed-up is the one-core time divided by this one: 8 s against 2 s gives
        // 4.00x.
        const double b = r.Seconds("cli", "nobus", "large", "cli-" + std::to_string(n));
        out << "| " << n << " | " << Secs(b) << " | " << Ratio(b, n == 2 ? fs2 : fs) << " | "
            << Ratio(b, fl) << " | " << Ratio(one, b) << " |\n";
      }
      targets.push_back({"no window, delete, large, all cores: BakSweep / find, same set",
                         r.Seconds("cli", "nobus", "large", "cli-" + std::to_string(all)) / fs,
                         0.3});
      targets.push_back({"no window, delete, large, 2 cores: BakSweep / find, same set",
                         r.Seconds("cli", "nobus", "large", "cli-2") / fs2, 0.8});
    }
    // Tested apart from the core counts above, because it belongs to the trash phase and may have
    // been measured without them.
    const double cliTrash = r.Seconds("trash", "nobus", "small", "cli");
    if (!std::isnan(cliTrash)) {
      const double g = r.Seconds("trash", "nobus", "small", "gio-trash");
      out << "\nTrash, small tree, all cores: " << Secs(cliTrash) << " against gio trash given "
          << "every file in one call " << Secs(g) << " (" << Ratio(cliTrash, g) << ").\n";
      targets.push_back(
          {"no window, trash, small, all cores: BakSweep / gio trash", cliTrash / g, 0.3});
    }
  }

  const double su = r.Seconds("startup", "nobus", "-", "baksweep");
  const double sc = r.Seconds("startup", "nobus", "-", "same-controls");
  const double se = r.Seconds("startup", "nobus", "-", "empty-window");
  // The peak of the start-up run, which quits once idle, serves as the memory of the idle window.
  const double idle = r.Rss("startup", "nobus", "-", "baksweep");
  const double empty = r.Rss("startup", "nobus", "-", "empty-window");
  const double large = r.Rss("delete", "nobus", "large", "baksweep");
  out << "\n### Start-up and memory\n\n| | BakSweep | anchor | ratio |\n|---|---:|---:|---:|\n"
      << "| start-up, process start until shown and idle (anchor: a window of the same "
      << "controls, texts and font) | " << Secs(su) << " | " << Secs(sc) << " | " << Ratio(su, sc)
      << " |\n"
      << "| start-up (anchor: an empty Qt window) | " << Secs(su) << " | " << Secs(se) << " | "
      << Ratio(su, se) << " |\n"
      << "| peak memory of the large delete run (anchor: the idle window) | "
      << Num(large / 1024, " MiB") << " | " << Num(idle / 1024, " MiB") << " | "
      << Ratio(large, idle) << " |\n"
      << "| (peak memory of the empty Qt window, for comparison) | | " << Num(empty / 1024, " MiB")
      << " | |\n";
  targets.push_back({"start-up: BakSweep / window of the same controls", su / sc, 1.1});
  targets.push_back({"peak memory, large run / idle window", large / idle, 2});

  // The longest the window went without handling an event, over every
  // repetition: a freeze is felt once, however often it does not happen.
  constexpr double kGapTargetMs = 50;
  bool gapsMeasured = false;
  // The table is built aside and copied to the report only if at least one row was written, so
  // that no heading stands over an empty table.
  std::ostringstream gaps;
  gaps << "\n### Largest gap between two handled events during a run\n\n"
       << "| tree | delete for good | trash | at most | met |\n|---|---:|---:|---:|---|\n";
  for (const char* size : {"large", "matching"}) {
    // Gaps are stored in the seconds column like run times; the factor turns them into
    // milliseconds to match the limit.
    const double d = r.Largest("gaps", "nobus", size, "delete") * 1000;
    const double t = r.Largest("gaps", "nobus", size, "trash") * 1000;
    if (std::isnan(d) && std::isnan(t)) continue;
    gapsMeasured = true;
    // Both kinds of run must be measured and within the limit, so a row with one figure missing
    // counts as not met. This verdict stays in its own table and is not added to the targets.
    const bool met = !std::isnan(d) && !std::isnan(t) && d <= kGapTargetMs && t <= kGapTargetMs;
    gaps << "| " << size << " | " << Num(d, " ms") << " | " << Num(t, " ms") << " | "
         << Num(kGapTargetMs, " ms") << " | " << (met ? "yes" : "**no**") << " |\n";
  }
  if (gapsMeasured) out << gaps.str();

  bool allMet = true;
  out << "\n### Targets\n\n| target | measured | at most | met |\n|---|---:|---:|---|\n";
  for (const Target& t : targets) {
    // Compares the unrounded ratio: 1.204 is printed as 1.20x and still misses a limit of 1.2.
    const bool met = !std::isnan(t.measured) && t.measured <= t.limit;
    allMet = allMet && met;
    char m[32], l[32];
    std::snprintf(m, sizeof m, "%.2fx", t.measured);
    std::snprintf(l, sizeof l, "%.1fx", t.limit);
    out << "| " << t.what << " | " << (std::isnan(t.measured) ? "–" : m) << " | " << l << " | "
        << (std::isnan(t.measured) ? "not measured"
            : met                  ? "yes"
                                   : "**no**")
        << " |\n";
  }
  const auto failures = r.Failures();
  if (!failures.empty()) {
    out << "\nRuns that failed their check (their figures are left out):\n";
    for (const auto& f : failures) out << "- " << f << "\n";
  }

  // Six columns, whose order the plot commands below refer to by number. The folder must already
  // exist, since opening the stream does not create it.
  std::ofstream dat(outDir + "/plot.dat");
  dat << "# tree files baksweep find find-same floor (seconds)\n";
  for (const char* size : {"small", "medium", "large"}) {
    const std::string files = r.Counts(size, "files");
    // The file count is the horizontal position of the point, so a tree without one cannot be
    // plotted.
    if (files.empty()) continue;
    dat << size << ' ' << files << ' ' << r.Seconds("delete", "nobus", size, "baksweep") << ' '
        << r.Seconds("delete", "nobus", size, "find") << ' '
        << r.Seconds("delete", "nobus", size, "find-same") << ' '
        << r.Seconds("delete", "nobus", size, "floor") << '\n';
  }
  // The script names plot.dat and plot.png without a folder, so gnuplot has to be started in the
  // output folder. A change to the data columns must be repeated in the "using" pairs here.
  std::ofstream gp(outDir + "/plot.gp");
  gp << "set terminal pngcairo size 800,520 noenhanced font ',11'\n"
        "set output 'plot.png'\n"
        "set title 'Delete for good, whole tree: time against tree size (median)'\n"
        "set xlabel 'files in the tree'\nset ylabel 'seconds'\nset key left top\nset grid\n"
        "set format x '%.0f'\nset xrange [0:*]\nset yrange [0:*]\n"
        "plot 'plot.dat' using 2:3 with linespoints lw 2 pt 7 title 'BakSweep (drop to idle)', \\\n"
        "     '' using 2:4 with linespoints lw 2 pt 5 title 'GNU find -delete (as given)', \\\n"
        "     '' using 2:5 with linespoints lw 1 pt 4 title 'GNU find -delete (same set)', \\\n"
        "     '' using 2:6 with linespoints lw 1 pt 6 dt 2 title 'floor walker "
        "(openat/unlinkat)'\n";
  (void)allMet;  // a missed target shows in the table; only a failed check is an error
  return failures.empty();
}
