// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the contenders side by side on fresh copies of the same trees, checks
// what each one left behind, and writes one line per run to a results file;
// the report phase turns that file into the table.
//
//   bench_driver --phase delete|collect|startup|trash|gaps|undo|record|report|generate|clean --bin
//   DIR
//   --work DIR
//                [--reps N] [--seed N] [--sizes small,large] [--label nobus|bus]
//                [--settle SECONDS]
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/Report.h"
#include "bench/TreeCheck.h"
#include "bench/TreeGenerator.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  std::string phase, bin, work, label = "nobus";
  std::string program;  // the baksweep executable, for its runs without a window
  int reps = 5;
  std::uint64_t seed = 20261220;
  std::vector<std::string> sizes;
  double settle = 5;
};

std::vector<std::string> Split(const std::string& text, char sep) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, sep))
    if (!item.empty()) out.push_back(item);
  return out;
}

void MakeDirs(const std::string& path, mode_t mode = 0755) {
  for (std::size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), mode);
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

void RemoveAll(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0) return;
  nftw(path.c_str(), RemoveEntry, 64, FTW_DEPTH | FTW_PHYS);
}

struct ChildResult {
  double seconds = 0;  // from the fork to the exit, or to the first line
  long maxrssKb = 0;
  int status = -1;
  std::string out;
  std::string err;
};

// Runs a program with the given environment. stdout is read through a pipe
// (or thrown away), stderr is kept in a file for when something fails.
ChildResult RunChild(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                     const std::string& errFile, bool untilFirstLine = false,
                     bool discardOutput = false) {
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    const int out = discardOutput ? open("/dev/null", O_WRONLY) : pipeFds[1];
    dup2(out, 1);
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, 2);
    execvpe(args[0], args.data(), envp.data());
    std::perror(args[0]);
    _exit(127);
  }
  close(pipeFds[1]);
  ChildResult r;
  char buffer[4096];
  bool lineSeen = false;
  for (;;) {
    const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    r.out.append(buffer, static_cast<std::size_t>(n));
    if (untilFirstLine && !lineSeen && r.out.find('\n') != std::string::npos) {
      lineSeen = true;
      r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    }
  }
  close(pipeFds[0]);
  int status = 0;
  struct rusage usage;
  wait4(pid, &status, 0, &usage);
  if (!untilFirstLine) r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  r.maxrssKb = usage.ru_maxrss;
  std::ifstream errIn(errFile);
  r.err.assign(std::istreambuf_iterator<char>(errIn), {});
  return r;
}

// A child's own peak memory, when it reports one. ru_maxrss of a child also
// counts the driver's pages from before the exec, so the programs report the
// high-water mark of their own address space instead.
long PeakFromOutput(const ChildResult& r) {
  const auto at = r.out.find("vmhwm_kb ");
  return at == std::string::npos ? r.maxrssKb : std::stol(r.out.substr(at + 9));
}

double ElapsedFromOutput(const std::string& out) {
  const auto at = out.find("elapsed_ns ");
  if (at == std::string::npos) return -1;
  return std::stod(out.substr(at + 11)) / 1e9;
}

class Driver {
 public:
  explicit Driver(Options o) : o_(std::move(o)) {
    MakeDirs(o_.work + "/cases");
    MakeDirs(o_.work + "/home/.local/share");
    MakeDirs(o_.work + "/config");
    MakeDirs(o_.work + "/cache");
    MakeDirs(o_.work + "/runtime", 0700);
    chmod((o_.work + "/runtime").c_str(), 0700);
    results_.open(o_.work + "/results.tsv", std::ios::app);
  }

  void Delete() {
    for (const std::string& size : o_.sizes) {
      for (int rep = 0; rep < o_.reps; ++rep) {
        std::vector<std::string> order = {"baksweep", "find", "find-same", "floor"};
        std::rotate(order.begin(), order.begin() + rep % 4, order.end());
        for (const std::string& who : order) DeleteOnce(size, who, rep);
      }
    }
  }

  void Collect() {
    for (const std::string& size : o_.sizes) {
      const std::string caseDir = FreshCase(size, "collect");
      const std::string tree = caseDir + "/tree";
      const Listing before = ListTree(tree);
      const std::uint64_t walked = WalkedFolders(before);
      ::sync();
      for (int rep = 0; rep < o_.reps; ++rep) {
        for (int turn = 0; turn < 2; ++turn) {
          const bool ours = (turn + rep) % 2 == 0;
          if (ours) {
            const ChildResult r = RunChild({o_.bin + "/bench_collect", tree}, Env(), ErrFile());
            const auto at = r.out.find("folders ");
            const std::uint64_t found =
                at == std::string::npos ? 0 : std::stoull(r.out.substr(at + 8));
            std::string problem =
                r.status != 0 ? "exit " + std::to_string(r.status) + ": " + r.err : "";
            if (problem.empty() && found != walked)
              problem =
                  "found " + std::to_string(found) + " folders, expected " + std::to_string(walked);
            Record("collect", size, "baksweep", rep, ElapsedFromOutput(r.out), r.maxrssKb, problem);
          } else {
            const ChildResult r = RunChild({"find", tree, "-type", "d"}, Env(true), ErrFile(),
                                           false, /*discardOutput=*/true);
            Record("collect", size, "find-type-d", rep, r.seconds, r.maxrssKb,
                   r.status != 0 ? "exit " + std::to_string(r.status) : "");
          }
        }
      }
      const std::string changed = CompareAfterRemoval(before, ListTree(tree), {});
      if (!changed.empty()) Record("collect", size, "tree-unchanged", 0, 0, 0, changed);
      RemoveAll(caseDir);
    }
  }

  void Startup() {
    const std::vector<std::pair<std::string, std::vector<std::string>>> who = {
        {"baksweep", {o_.bin + "/bench_window", "startup"}},
        {"same-controls", {o_.bin + "/bench_same_controls_window"}},
        {"empty-window", {o_.bin + "/bench_empty_window"}},
    };
    // Once each untimed, so that all find their libraries in the page cache.
    for (const auto& [name, command] : who) RunChild(command, Env(), ErrFile(), true);
    for (int rep = 0; rep < 2 * o_.reps; ++rep) {
      for (std::size_t turn = 0; turn < who.size(); ++turn) {
        const auto& [name, command] = who[(turn + static_cast<std::size_t>(rep)) % who.size()];
        const ChildResult r = RunChild(command, Env(), ErrFile(), true);
        const bool idle = r.out.rfind("idle\n", 0) == 0;
        Record("startup", "-", name, rep, r.seconds, PeakFromOutput(r),
               idle && r.status == 0 ? "" : "exit " + std::to_string(r.status) + ": " + r.err);
      }
    }
  }

  // The longest the window goes without handling an event, deleting for
  // good and trashing; every run is checked as in the other phases.
  void Gaps() {
    for (const std::string& size : o_.sizes) {
      for (int rep = 0; rep < o_.reps; ++rep) {
        for (const std::string mode : {"delete", "trash"}) {
          const std::string caseDir = FreshCase(size, "gaps-" + mode);
          const std::string tree = caseDir + "/tree";
          const std::string home = caseDir + "/home";
          MakeDirs(home + "/.local/share");
          const Listing before = ListTree(tree);
          const std::vector<std::string> removed = Selected(before, Selection::kBakSweep);
          ::sync();
          const ChildResult r =
              RunChild({o_.bin + "/bench_window", "run", tree, mode}, Env(false, home), ErrFile());
          const auto at = r.out.find("max_gap_ns ");
          std::string problem =
              r.status != 0 ? "exit " + std::to_string(r.status) + ": " + r.err : "";
          if (problem.empty() && at == std::string::npos) problem = "no gap reported";
          if (problem.empty()) problem = CompareAfterRemoval(before, ListTree(tree), removed);
          if (problem.empty() && mode == "trash")
            problem = CheckTrash(home + "/.local/share/Trash", tree, before, removed);
          const double gap = at == std::string::npos ? 0 : std::stod(r.out.substr(at + 11)) / 1e9;
          Record("gaps", size, mode, rep, gap, PeakFromOutput(r), problem);
          RemoveAll(caseDir);
        }
      }
    }
  }

  // The run without a window, deleting for good, on 1, 2, 4, 8 and all
  // cores (taskset), beside find asked for the same files (on all cores and
  // on the first two) and the floor walker.
  void Cli() {
    std::vector<std::string> who = {"find-same", "find-same-2", "floor"};
    for (const int cores : CoreCounts()) who.push_back("cli-" + std::to_string(cores));
    for (const std::string& size : o_.sizes) {
      for (int rep = 0; rep < o_.reps; ++rep) {
        std::vector<std::string> order = who;
        std::rotate(order.begin(), order.begin() + rep % order.size(), order.end());
        for (const std::string& one : order) DeleteOnce(size, one, rep, "cli");
      }
    }
  }

  // What keeping the record costs: the window's trash (small) and delete
  // (small, large) and the run without a window deleting on all cores
  // (large), each with the record kept and without it
  // (BAKSWEEP_BENCH_NO_RECORD), the two in turn. The trash runs come first,
  // before any mass delete (see Trash). Prints the medians side by side.
  void RecordCost() {
    RemoveCases("trash-record-");
    ::sync();
    std::this_thread::sleep_for(std::chrono::seconds(kInodeAgeSeconds));
    const std::string allCores = "cli-" + std::to_string(CoreCounts().back());
    struct Step {
      std::string phase, size, who;
    };
    const std::vector<Step> steps = {{"record-trash", "small", "baksweep"},
                                     {"record-delete", "small", "baksweep"},
                                     {"record-delete", "large", "baksweep"},
                                     {"record-cli", "large", allCores}};
    std::map<std::string, std::vector<double>> times;
    for (const Step& step : steps) {
      for (int rep = 0; rep < o_.reps; ++rep) {
        for (const bool on : {rep % 2 == 0, rep % 2 != 0}) {
          o_.label = on ? "record-on" : "record-off";
          recordOff_ = !on;
          if (step.phase == "record-trash")
            TrashOnce(step.size, step.who, rep, step.phase);
          else
            DeleteOnce(step.size, step.who, rep, step.phase);
          times[step.phase + " " + step.size + "\t" + o_.label].push_back(lastSeconds_);
        }
      }
    }
    recordOff_ = false;
    std::printf("| run | record kept (s) | no record (s) | cost |\n| --- | ---: | ---: | ---: |\n");
    for (const Step& step : steps) {
      const std::string key = step.phase + " " + step.size;
      const double on = Median(times[key + "\trecord-on"]);
      const double off = Median(times[key + "\trecord-off"]);
      std::printf("| %s | %.4f | %.4f | %+.1f %% |\n", key.c_str(), on, off,
                  off > 0 ? (on / off - 1) * 100 : 0.0);
    }
  }

  static double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  }

  // Removes every tree this work folder holds.
  void Clean() { RemoveCases(""); }

  // Leaves a fresh tree of each size for a look with a profiler.
  void Generate() {
    for (const std::string& size : o_.sizes)
      std::printf("%s/tree\n", FreshCase(size, "profile").c_str());
  }

  void Trash() {
    // On ext4 without a journal, a new inode is not taken from among those
    // freed in the last 60 seconds (360 while their inode table is not yet
    // written back), and the search past them made creating files several
    // times slower. The trash creates two files for each file it takes, so
    // no mass delete may come shortly before a trash run: the trees of
    // earlier trash runs go first, then everything is written back and
    // left alone past that window, and the trees of this phase stay until
    // the next one.
    RemoveCases("trash-" + o_.label + "-");
    ::sync();
    std::fprintf(stderr, "trash: letting earlier deletes age for %d s\n", kInodeAgeSeconds);
    std::this_thread::sleep_for(std::chrono::seconds(kInodeAgeSeconds));
    for (const std::string& size : o_.sizes) {
      for (int rep = 0; rep < o_.reps; ++rep) {
        // The run without a window beside them when the program is given.
        std::vector<std::string> order = {"baksweep", "gio-trash"};
        if (!o_.program.empty()) order.push_back("cli");
        std::rotate(order.begin(), order.begin() + rep % order.size(), order.end());
        for (const std::string& who : order) TrashOnce(size, who, rep);
      }
    }
  }

  // The undo of the small tree's trash run, against that run: one process
  // runs both, as a user would, and the tree must be whole again and the
  // trash empty afterwards. The undo removes a record for every file it
  // puts back, so every repetition after the first waits out the inode
  // window (see Trash) before its run creates files again.
  void Undo() {
    for (const std::string& size : o_.sizes) {
      for (int rep = 0; rep < o_.reps; ++rep) {
        if (rep > 0) {
          ::sync();
          std::fprintf(stderr, "undo: letting the last undo's deletes age for %d s\n",
                       kInodeAgeSeconds);
          std::this_thread::sleep_for(std::chrono::seconds(kInodeAgeSeconds));
        }
        UndoOnce(size, rep);
      }
    }
  }

 private:
  void UndoOnce(const std::string& size, int rep) {
    const std::string caseDir = FreshCase(size, "undo-" + o_.label + "-" + std::to_string(rep));
    const std::string tree = caseDir + "/tree";
    const std::string home = caseDir + "/home";
    MakeDirs(home + "/.local/share");
    const Listing before = ListTree(tree);
    const Listing outsideBefore = ListTree(caseDir + "/outside");
    const std::size_t files = Selected(before, Selection::kBakSweep).size();
    ::sync();
    std::this_thread::sleep_for(std::chrono::duration<double>(o_.settle));

    const ChildResult r =
        RunChild({o_.bin + "/bench_window", "run", tree, "undo"}, Env(false, home), ErrFile());
    const auto at = r.out.find("undo_ns ");
    const double undo = at == std::string::npos ? -1 : std::stod(r.out.substr(at + 8)) / 1e9;
    std::string problem = r.status != 0 ? "exit " + std::to_string(r.status) + ": " + r.err : "";
    if (problem.empty() && undo < 0) problem = "no undo time reported";
    if (problem.empty()) problem = CompareAfterRemoval(before, ListTree(tree), {});
    if (problem.empty())
      problem = CompareAfterRemoval(outsideBefore, ListTree(caseDir + "/outside"), {});
    if (problem.empty()) problem = CheckTrash(home + "/.local/share/Trash", tree, before, {});
    const std::string note = "files=" + std::to_string(files);
    Record("undo", size, "trash-run", rep, ElapsedFromOutput(r.out), r.maxrssKb, problem, note);
    Record("undo", size, "undo", rep, undo, r.maxrssKb, problem, note);
  }

  std::string ErrFile() const { return o_.work + "/child-stderr.txt"; }

  // The environment of every contender: no display, no desktop session (unless
  // this phase runs inside one on purpose), a home of the benchmark's own.
  std::vector<std::string> Env(bool cLocale = false, const std::string& home = "") const {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string kv = *e;
      const auto eq = kv.find('=');
      if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SESSION_MANAGER", "LANGUAGE"})
      env.erase(name);
    if (o_.label != "bus") env.erase("DBUS_SESSION_BUS_ADDRESS");
    const std::string h = home.empty() ? o_.work + "/home" : home;
    env["HOME"] = h;
    env["XDG_DATA_HOME"] = h + "/.local/share";
    env["XDG_CONFIG_HOME"] = o_.work + "/config";
    env["XDG_STATE_HOME"] = h + "/.local/state";
    env["XDG_CACHE_HOME"] = o_.work + "/cache";
    env["XDG_RUNTIME_DIR"] = o_.work + "/runtime";
    env["QT_QPA_PLATFORM"] = "offscreen";
    if (recordOff_) env["BAKSWEEP_BENCH_NO_RECORD"] = "1";
    env["LC_ALL"] = cLocale ? "C" : "C.UTF-8";
    std::vector<std::string> out;
    for (const auto& [k, v] : env) out.push_back(k + "=" + v);
    return out;
  }

  std::string FreshCase(const std::string& size, const std::string& who) {
    TreeShape shape;
    if (!ShapeByName(size, shape)) throw std::runtime_error("no tree named " + size);
    const std::string caseDir = o_.work + "/cases/" + size + "-" + who;
    RemoveAll(caseDir);
    ::sync();
    const TreeCounts counts = GenerateTree(shape, o_.seed, caseDir);
    if (!countsNoted_.count(size)) {
      countsNoted_[size] = true;
      const Listing tree = ListTree(caseDir + "/tree");
      std::ostringstream note;
      note << "folders=" << WalkedFolders(tree) << ";files=" << counts.files
           << ";links=" << counts.links
           << ";selected=" << Selected(tree, Selection::kBakSweep).size()
           << ";find-selected=" << Selected(tree, Selection::kFindAsGiven).size();
      Record("tree", size, "counts", 0, 0, 0, "", note.str());
    }
    return caseDir;
  }

  // 1, 2, 4, 8 and all the cores this process may run on, those below all.
  static std::vector<int> CoreCounts() {
    cpu_set_t cpus;
    const int all = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 1;
    std::vector<int> counts;
    for (const int n : {1, 2, 4, 8})
      if (n < all) counts.push_back(n);
    counts.push_back(all);
    return counts;
  }

  // The first n cores this process may run on, as taskset -c takes them.
  static std::string FirstCores(int n) {
    cpu_set_t cpus;
    std::string list;
    if (sched_getaffinity(0, sizeof cpus, &cpus) != 0) return "0";
    for (int cpu = 0; cpu < CPU_SETSIZE && n > 0; ++cpu) {
      if (!CPU_ISSET(cpu, &cpus)) continue;
      list += (list.empty() ? "" : ",") + std::to_string(cpu);
      --n;
    }
    return list;
  }

  // A copy of the program in a folder of the benchmark's own: it reads the
  // list beside itself, and none is there, so it takes the defaults (bak and
  // xlk), whatever list the build folder holds.
  std::string CliProgram() {
    if (o_.program.empty()) throw std::runtime_error("--program is needed for this phase");
    const std::string copy = o_.work + "/cli-bin/baksweep";
    if (!cliCopied_) {
      MakeDirs(o_.work + "/cli-bin");
      RemoveAll(o_.work + "/cli-bin/bak.lst");
      std::ifstream in(o_.program, std::ios::binary);
      std::ofstream out(copy, std::ios::binary | std::ios::trunc);
      out << in.rdbuf();
      out.close();
      if (!in || !out || chmod(copy.c_str(), 0755) != 0)
        throw std::runtime_error("cannot copy " + o_.program);
      cliCopied_ = true;
    }
    return copy;
  }

  void DeleteOnce(const std::string& size, const std::string& who, int rep,
                  const std::string& phase = "delete") {
    const std::string caseDir = FreshCase(size, who);
    const std::string tree = caseDir + "/tree";
    const Listing before = ListTree(tree);
    const Listing outsideBefore = ListTree(caseDir + "/outside");
    const Selection selection = who == "find" ? Selection::kFindAsGiven : Selection::kBakSweep;
    const std::vector<std::string> removed = Selected(before, selection);
    ::sync();

    ChildResult r;
    double seconds = 0;
    if (who == "baksweep") {
      r = RunChild({o_.bin + "/bench_window", "run", tree, "delete"}, Env(), ErrFile());
      seconds = ElapsedFromOutput(r.out);
      r.maxrssKb = PeakFromOutput(r);
    } else if (who == "floor") {
      r = RunChild({o_.bin + "/bench_floor", tree}, Env(true), ErrFile());
      seconds = r.seconds;
    } else if (who.rfind("cli-", 0) == 0) {
      r = RunChild({"taskset", "-c", FirstCores(std::stoi(who.substr(4))), CliProgram(),
                    "--no-window", "--for-good", tree},
                   Env(), ErrFile());
      seconds = r.seconds;
    } else if (who == "find") {
      r = RunChild({"find", tree, "(", "-iname", "*.bak", "-o", "-iname", "*.xlk", ")", "-type",
                    "f", "-not", "-name", ".*", "-delete"},
                   Env(true), ErrFile());
      seconds = r.seconds;
    } else {
      // The same files as the program: links to files too, nothing in hidden
      // folders (-prune does not work beside -delete, so hidden paths are
      // filtered instead of skipped).
      std::vector<std::string> argv = {"find",   tree,         "(",      "-iname", "*.bak",
                                       "-o",     "-iname",     "*.xlk",  ")",      "-not",
                                       "-path",  tree + "/.*", "-not",   "-path",  tree + "/*/.*",
                                       "-xtype", "f",          "-delete"};
      if (who == "find-same-2") argv.insert(argv.begin(), {"taskset", "-c", FirstCores(2)});
      r = RunChild(argv, Env(true), ErrFile());
      seconds = r.seconds;
    }
    std::string problem = r.status != 0 ? "exit " + std::to_string(r.status) + ": " + r.err : "";
    if (problem.empty()) problem = CompareAfterRemoval(before, ListTree(tree), removed);
    if (problem.empty())
      problem = CompareAfterRemoval(outsideBefore, ListTree(caseDir + "/outside"), {});
    Record(phase, size, who, rep, seconds, r.maxrssKb, problem);
    RemoveAll(caseDir);
    ::sync();
  }

  void TrashOnce(const std::string& size, const std::string& who, int rep,
                 const std::string& phase = "trash") {
    const bool ours = who == "baksweep";
    const std::string caseDir =
        FreshCase(size, "trash-" + o_.label + "-" + who + "-" + std::to_string(rep));
    const std::string tree = caseDir + "/tree";
    const std::string home = caseDir + "/home";
    MakeDirs(home + "/.local/share");
    const Listing before = ListTree(tree);
    const Listing outsideBefore = ListTree(caseDir + "/outside");
    const std::vector<std::string> trashed = Selected(before, Selection::kBakSweep);
    // The run before freed an inode for every file it trashed (GIO writes
    // each restore record beside an empty one and renames it over); let the
    // disk settle after writing everything back.
    ::sync();
    std::this_thread::sleep_for(std::chrono::duration<double>(o_.settle));

    ChildResult r;
    double seconds = 0;
    if (ours) {
      r = RunChild({o_.bin + "/bench_window", "run", tree, "trash"}, Env(false, home), ErrFile());
      seconds = ElapsedFromOutput(r.out);
    } else if (who == "cli") {
      r = RunChild({CliProgram(), "--no-window", tree}, Env(false, home), ErrFile());
      seconds = r.seconds;
    } else {
      std::vector<std::string> argv = {"gio", "trash"};
      for (const std::string& rel : trashed) argv.push_back(tree + "/" + rel);
      r = RunChild(argv, Env(false, home), ErrFile());
      seconds = r.seconds;
    }
    std::string problem = r.status != 0 ? "exit " + std::to_string(r.status) + ": " + r.err : "";
    if (problem.empty()) problem = CompareAfterRemoval(before, ListTree(tree), trashed);
    if (problem.empty())
      problem = CompareAfterRemoval(outsideBefore, ListTree(caseDir + "/outside"), {});
    if (problem.empty()) problem = CheckTrash(home + "/.local/share/Trash", tree, before, trashed);
    Record(phase, size, who, rep, seconds, r.maxrssKb, problem,
           "files=" + std::to_string(trashed.size()));
  }

  void RemoveCases(const std::string& prefix) {
    DIR* dir = opendir((o_.work + "/cases").c_str());
    if (!dir) return;
    std::vector<std::string> doomed;
    while (const dirent* e = readdir(dir)) {
      const std::string name = e->d_name;
      if (name.find(prefix) != std::string::npos) doomed.push_back(o_.work + "/cases/" + name);
    }
    closedir(dir);
    for (const std::string& d : doomed) RemoveAll(d);
  }

  static constexpr int kInodeAgeSeconds = 65;

  void Record(const std::string& phase, const std::string& size, const std::string& who, int rep,
              double seconds, long maxrssKb, const std::string& problem,
              const std::string& note = "") {
    std::string flat = problem;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    std::replace(flat.begin(), flat.end(), '\t', ' ');
    results_ << phase << '\t' << o_.label << '\t' << size << '\t' << who << '\t' << rep << '\t'
             << seconds << '\t' << maxrssKb << '\t' << (problem.empty() ? "ok" : "FAILED") << '\t'
             << (note.empty() ? flat : note) << '\n';
    results_.flush();
    lastSeconds_ = seconds;
    if (phase == "tree") {
      std::fprintf(stderr, "tree %s: %s\n", size.c_str(), note.c_str());
    } else {
      std::fprintf(stderr, "%-8s %-6s %-7s %-14s #%d %9.4f s %7ld KiB %s\n", phase.c_str(),
                   o_.label.c_str(), size.c_str(), who.c_str(), rep, seconds, maxrssKb,
                   problem.empty() ? "ok" : ("FAILED\n" + problem).c_str());
    }
  }

  Options o_;
  std::ofstream results_;
  bool recordOff_ = false;  // the runs keep no record
  double lastSeconds_ = 0;  // of the run recorded last
  std::map<std::string, bool> countsNoted_;
  bool cliCopied_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--phase")
      o.phase = value;
    else if (key == "--bin")
      o.bin = value;
    else if (key == "--work")
      o.work = value;
    else if (key == "--label")
      o.label = value;
    else if (key == "--program")
      o.program = value;
    else if (key == "--reps")
      o.reps = std::stoi(value);
    else if (key == "--seed")
      o.seed = std::stoull(value);
    else if (key == "--sizes")
      o.sizes = Split(value, ',');
    else if (key == "--settle")
      o.settle = std::stod(value);
    else {
      std::fprintf(stderr, "unknown option %s\n", key.c_str());
      return 2;
    }
  }
  if (o.phase.empty() || o.work.empty() || (o.phase != "report" && o.bin.empty())) {
    std::fprintf(
        stderr,
        "usage: %s --phase delete|collect|startup|trash|gaps|undo|cli|report|generate|clean "
        "--bin DIR --work DIR "
        "[--reps N] [--seed N] [--sizes a,b] [--label nobus|bus] [--settle S] [--program FILE]\n",
        argv[0]);
    return 2;
  }
  try {
    if (o.phase == "report") return PrintReport(o.work + "/results.tsv", o.work, std::cout) ? 0 : 1;
    Driver d(o);
    if (o.phase == "delete")
      d.Delete();
    else if (o.phase == "collect")
      d.Collect();
    else if (o.phase == "startup")
      d.Startup();
    else if (o.phase == "trash")
      d.Trash();
    else if (o.phase == "gaps")
      d.Gaps();
    else if (o.phase == "undo")
      d.Undo();
    else if (o.phase == "generate")
      d.Generate();
    else if (o.phase == "cli")
      d.Cli();
    else if (o.phase == "record")
      d.RecordCost();
    else if (o.phase == "clean")
      d.Clean();
    else
      throw std::runtime_error("unknown phase " + o.phase);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_driver: %s\n", e.what());
    return 1;
  }
  return 0;
}
