// SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
// SPDX-License-Identifier: GPL-3.0-or-later

// The trash with names that repeat, and with names that do not, beside gio:
//   bench_trash_names --bin DIR --work DIR [--reps N] [--settle SECONDS]
// Prints a table of medians (markdown) on stdout, progress on stderr.
//
//   distinct, small: 1,000 folders of 6 files, every name its own, into an
//     empty trash: BakSweep (a drop on the real window) against gio trash
//     given all the files in one call.
//   one name, 20,000: 20,000 folders each holding x.bak, the trash already
//     holding 20,000 files of that name (x.bak, x.2.bak, ... as gio names
//     them), against the same run with 20,000 distinct names into the same
//     trash. gio probes x.bak, x.2.bak, ... for each file, so on this case
//     it is given the first files only and its time for all is projected.
#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSmallFolders = 1000, kSmallFiles = 6;
constexpr int kWideFolders = 20000;
constexpr int kGioSample = 200;

struct Options {
  std::string bin, work;
  int reps = 3;
  double settle = 65;
};

void WriteFile(const std::string& path, const std::string& content) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0 || write(fd, content.data(), content.size()) != static_cast<ssize_t>(content.size()))
    throw std::runtime_error("cannot write " + path);
  close(fd);
}

void MakeDirs(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); ++i)
    if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0700);
}

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }
void RemoveAll(const std::string& path) {
  nftw(path.c_str(), RemoveEntry, 64, FTW_DEPTH | FTW_PHYS);
}

std::string Decode(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size()) {
      out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  if (DIR* d = opendir(folder.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
        names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// One run's folder: the tree, and a home whose trash may hold files already.
struct Case {
  std::string dir, tree, home, trash;
  std::vector<std::string> files;   // full paths of what the run must trash
  std::set<std::string> prefilled;  // names in info/ before the run
};

Case MakeCase(const std::string& dir, int folders, int perFolder, bool oneName, int prefill) {
  Case c{dir, dir + "/tree", dir + "/home", dir + "/home/.local/share/Trash", {}, {}};
  RemoveAll(dir);
  MakeDirs(c.tree);
  MakeDirs(c.trash + "/files");
  MakeDirs(c.trash + "/info");
  for (int f = 0; f < folders; ++f) {
    const std::string folder = c.tree + "/d" + std::to_string(f);
    mkdir(folder.c_str(), 0755);
    WriteFile(folder + "/keep.txt", "kept");
    for (int i = 0; i < perFolder; ++i) {
      std::string name = "x.bak";
      if (!oneName) {
        // Built in steps: GCC 12 warns wrongly about "f" + std::string.
        name = std::to_string(f);
        name.insert(0, 1, 'f');
        name += '_';
        name += std::to_string(i);
        name += ".bak";
      }
      WriteFile(folder + "/" + name, "x");
      c.files.push_back(folder + "/" + name);
    }
  }
  // What an earlier clean-up left, named as gio names repeats.
  for (int i = 1; i <= prefill; ++i) {
    const std::string name = i == 1 ? "x.bak" : "x." + std::to_string(i) + ".bak";
    WriteFile(c.trash + "/files/" + name, "earlier");
    WriteFile(c.trash + "/info/" + name + ".trashinfo",
              "[Trash Info]\nPath=/earlier/" + std::to_string(i) +
                  "/x.bak\nDeletionDate=2026-12-01T10:00:00\n");
    c.prefilled.insert(name + ".trashinfo");
  }
  return c;
}

struct Result {
  double seconds = -1;
  std::string problem;
};

Result Run(const std::vector<std::string>& argv, const Case& c, const Options& o) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    const std::string name = kv.substr(0, kv.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "DBUS_SESSION_BUS_ADDRESS" ||
        name == "HOME" || name.rfind("XDG_", 0) == 0 || name == "LC_ALL")
      continue;
    env.push_back(kv);
  }
  for (const std::string& kv :
       {"HOME=" + c.home, "XDG_DATA_HOME=" + c.home + "/.local/share",
        "XDG_CONFIG_HOME=" + c.dir + "/config", "XDG_STATE_HOME=" + c.home + "/.local/state",
        "XDG_RUNTIME_DIR=" + o.work + "/runtime", std::string("QT_QPA_PLATFORM=offscreen"),
        std::string("LC_ALL=C.UTF-8")})
    env.push_back(kv);
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  const auto start = Clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    const int err = open((c.dir + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, 2);
    execvpe(args[0], args.data(), envp.data());
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Result r;
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const auto at = text.find("elapsed_ns ");
  if (at != std::string::npos) r.seconds = std::stod(text.substr(at + 11)) / 1e9;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
    r.problem = "exit status " + std::to_string(status);
  return r;
}

// Every file of `expected` is gone from the tree and in the trash, once,
// with a record of its own; nothing else was touched.
std::string Check(const Case& c, const std::vector<std::string>& expected) {
  std::multiset<std::string> origins;
  std::size_t records = 0;
  for (const std::string& info : Names(c.trash + "/info")) {
    ++records;
    if (c.prefilled.count(info)) continue;
    std::ifstream in(c.trash + "/info/" + info);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("Path=", 0) == 0) origins.insert(Decode(line.substr(5)));
    struct stat st;
    const std::string name = info.substr(0, info.size() - 10);
    if (lstat((c.trash + "/files/" + name).c_str(), &st) != 0) return "a record without a file";
  }
  if (Names(c.trash + "/files").size() != records) return "files/ and info/ differ";
  if (origins != std::multiset<std::string>(expected.begin(), expected.end()))
    return "the records name other files (" + std::to_string(origins.size()) + " of " +
           std::to_string(expected.size()) + ")";
  for (const std::string& f : expected) {
    struct stat st;
    if (lstat(f.c_str(), &st) == 0) return f + " is still there";
  }
  return "";
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i], value = argv[i + 1];
    if (key == "--bin")
      o.bin = value;
    else if (key == "--work")
      o.work = value;
    else if (key == "--reps")
      o.reps = std::stoi(value);
    else if (key == "--settle")
      o.settle = std::stod(value);
  }
  if (o.bin.empty() || o.work.empty()) {
    std::fprintf(stderr, "usage: %s --bin DIR --work DIR [--reps N] [--settle S]\n", argv[0]);
    return 2;
  }
  try {
    const std::string base = o.work + "/trash-names";
    MakeDirs(o.work + "/runtime");
    // Every tree first, then a pause: new files are slow on ext4 right after
    // a mass delete (see BenchDriver.cpp), and this phase deletes nothing
    // until its runs are over.
    struct Planned {
      std::string label, who;
      Case c;
    };
    std::vector<Planned> runs;
    for (int rep = 0; rep < o.reps; ++rep) {
      const std::string r = std::to_string(rep);
      std::fprintf(stderr, "trash-names: making the trees of repetition %d\n", rep);
      for (const char* who : {"baksweep", "gio"})
        runs.push_back(
            {"distinct-small", who,
             MakeCase(base + "/small-" + who + "-" + r, kSmallFolders, kSmallFiles, false, 0)});
      runs.push_back({"one-name-20k", "baksweep",
                      MakeCase(base + "/same-" + r, kWideFolders, 1, true, kWideFolders)});
      runs.push_back({"distinct-20k", "baksweep",
                      MakeCase(base + "/distinct-" + r, kWideFolders, 1, false, kWideFolders)});
      if (rep == 0)
        runs.push_back({"one-name-20k", "gio-sample",
                        MakeCase(base + "/same-gio", kWideFolders, 1, true, kWideFolders)});
    }
    ::sync();
    std::fprintf(stderr, "trash-names: letting the disk settle for %.0f s\n", o.settle);
    std::this_thread::sleep_for(std::chrono::duration<double>(o.settle));

    std::map<std::string, std::vector<double>> seconds;
    int failures = 0;
    for (Planned& p : runs) {
      std::vector<std::string> expected = p.c.files;
      Result r;
      if (p.who == "baksweep") {
        r = Run({o.bin + "/bench_window", "run", p.c.tree, "trash"}, p.c, o);
      } else {
        if (p.who == "gio-sample") expected.resize(kGioSample);
        std::vector<std::string> args = {"gio", "trash"};
        args.insert(args.end(), expected.begin(), expected.end());
        r = Run(args, p.c, o);
      }
      if (r.problem.empty()) r.problem = Check(p.c, expected);
      std::fprintf(stderr, "trash-names %-15s %-10s %8.3f s %s\n", p.label.c_str(), p.who.c_str(),
                   r.seconds, r.problem.empty() ? "ok" : r.problem.c_str());
      if (!r.problem.empty()) ++failures;
      seconds[p.label + "/" + p.who].push_back(r.seconds);
    }
    // Only now: a delete between the runs would slow the runs after it.
    for (const Planned& p : runs) RemoveAll(p.c.dir);

    const double ours = Median(seconds["distinct-small/baksweep"]);
    const double gio = Median(seconds["distinct-small/gio"]);
    const double same = Median(seconds["one-name-20k/baksweep"]);
    const double distinct = Median(seconds["distinct-20k/baksweep"]);
    const double sample = Median(seconds["one-name-20k/gio-sample"]);
    const int smallFiles = kSmallFolders * kSmallFiles;
    std::printf("| trash case | files | BakSweep | against | ratio | limit | met |\n");
    std::printf("|---|---:|---:|---:|---:|---:|---|\n");
    std::printf(
        "| distinct names, small tree, empty trash / gio trash in one call | %d | %.3f s |"
        " %.3f s | %.2fx | 0.5x | %s |\n",
        smallFiles, ours, gio, ours / gio, ours / gio <= 0.5 ? "yes" : "**no**");
    std::printf(
        "| one name in %d folders, trash holding %d of it / the same with distinct "
        "names | %d | %.3f s | %.3f s | %.2fx | 1.5x | %s |\n",
        kWideFolders, kWideFolders, kWideFolders, same, distinct, same / distinct,
        same / distinct <= 1.5 ? "yes" : "**no**");
    std::printf(
        "\ngio trash on the one-name case, given its first %d files: %.2f s (%.1f ms a "
        "file; all %d would take at least %.0f s, each later file probing longer).\n",
        kGioSample, sample, 1000 * sample / kGioSample, kWideFolders,
        sample / kGioSample * kWideFolders);
    std::printf(
        "BakSweep per file: %.1f us (distinct, small), %.1f us (one name), %.1f us "
        "(distinct, 20,000 folders); gio %.1f us (distinct, small).\n",
        1e6 * ours / smallFiles, 1e6 * same / kWideFolders, 1e6 * distinct / kWideFolders,
        1e6 * gio / smallFiles);
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bench_trash_names: %s\n", e.what());
    return 1;
  }
}
