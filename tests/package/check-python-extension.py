#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# The file managers' Python extension, loaded as Nautilus and as Caja load
# it, each with its own library registered, over selections a user makes:
# it offers its entry on local folders alone, and the entry starts the
# program with every folder chosen, each one argument after "--". The file
# managers themselves are checked by hand (docs/context-menu-*.png); here
# they are stood in for by the few calls the extension makes of them.
#   check-python-extension.py <extension file>
import sys
import types

extension_path = sys.argv[1]
failures = []


class Location:
    def __init__(self, path):
        self.path = path

    def get_path(self):
        return self.path


class Item:
    """A chosen item as the file manager hands it over."""

    def __init__(self, path, folder=True, scheme="file"):
        self.path, self.folder, self.scheme = path, folder, scheme

    def get_location(self):
        return Location(self.path if self.scheme == "file" else None)

    def is_directory(self):
        return self.folder

    def get_uri_scheme(self):
        return self.scheme


class MenuItem:
    def __init__(self, **properties):
        self.properties = properties
        self.handlers = []

    def connect(self, signal, handler, *data):
        self.handlers.append((signal, handler, data))

    def activate(self):
        for signal, handler, data in self.handlers:
            if signal == "activate":
                handler(self, *data)


def load(host):
    """The extension as `host` loads it; the commands it starts land in the
    returned list."""
    library = types.ModuleType(host)
    library.MenuProvider = type("MenuProvider", (), {})
    library.MenuItem = MenuItem
    repository = types.SimpleNamespace(is_registered=lambda name, *_: name == host)
    gi = types.ModuleType("gi")
    gi.Repository = types.SimpleNamespace(get_default=lambda: repository)
    gi_repository = types.ModuleType("gi.repository")
    gi_repository.GObject = types.SimpleNamespace(GObject=type("GObject", (), {}))
    setattr(gi_repository, host, library)
    gi.repository = gi_repository
    sys.modules.update({"gi": gi, "gi.repository": gi_repository})
    module = types.ModuleType(f"baksweep_{host}")
    module.__file__ = extension_path
    with open(extension_path, encoding="utf-8") as source:
        exec(compile(source.read(), extension_path, "exec"), module.__dict__)
    started = []
    module.subprocess = types.SimpleNamespace(
        Popen=lambda argv, **_: started.append(argv), DEVNULL=None)
    return module, started


# A name that is not UTF-8 reaches Python as the file system gives it.
odd = b"/w/caf\xe9".decode("utf-8", "surrogateescape")
cases = [
    # what, the selection, the paths the entry starts the program with (None: no entry)
    ("two local folders", [Item("/w/a"), Item("/w/b c")], ["/w/a", "/w/b c"]),
    ("a folder whose name begins with a dash", [Item("/w/-x")], ["/w/-x"]),
    ("a folder whose name is not UTF-8", [Item(odd)], [odd]),
    ("a folder and a file", [Item("/w/a"), Item("/w/f.txt", folder=False)], None),
    ("a file alone", [Item("/w/f.txt", folder=False)], None),
    ("a folder elsewhere than on this machine", [Item("/w/a"), Item("/r", scheme="sftp")], None),
    ("nothing", [], None),
]
# Nautilus 43 passes the selection alone, Caja the window first.
for host, leading in (("Nautilus", ()), ("Caja", (object(),))):
    module, started = load(host)
    provider = module.BakSweepMenu()
    for what, selection, paths in cases:
        items = provider.get_file_items(*leading, selection)
        if paths is None:
            if items:
                failures.append(f"{host}, {what}: the entry is offered")
            continue
        if len(items) != 1 or items[0].properties.get("label") != "BakSweepで掃除":
            failures.append(f"{host}, {what}: not the one entry BakSweepで掃除 but {items!r}")
            continue
        started.clear()
        items[0].activate()
        if started != [["baksweep", "--", *paths]]:
            failures.append(f"{host}, {what}: started {started!r}, not baksweep -- {paths!r}")
    if provider.get_background_items(*leading, Item("/w")):
        failures.append(f"{host}: an entry on the background of a folder")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
