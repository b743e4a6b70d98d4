# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# "BakSweepで掃除" in the context menu of Nautilus (python3-nautilus) and of
# Caja (python3-caja), at its top level, on a selection of local folders
# alone: every folder chosen is given to the program, each one a request of
# its own, which the window asks about before it cleans anything. The same
# file is installed as share/nautilus-python/extensions/baksweep.py and as
# share/caja-python/extensions/baksweep.py; each file manager loads it with
# its own library already loaded, which tells the two apart.
import subprocess

import gi
from gi.repository import GObject

if gi.Repository.get_default().is_registered("Nautilus"):
    from gi.repository import Nautilus as FileManager
else:
    from gi.repository import Caja as FileManager

LABEL = "BakSweepで掃除"


def local_folders(files):
    """The paths of the chosen items when every one is a local folder."""
    paths = []
    for item in files:
        location = item.get_location()
        path = location.get_path() if location is not None else None
        if not item.is_directory() or item.get_uri_scheme() != "file" or not path:
            return []
        paths.append(path)
    return paths


def clean(_item, paths):
    # "--" first: a folder whose name begins with "-" is a path, not an
    # option. The program runs on after the file manager has moved on.
    subprocess.Popen(["baksweep", "--", *paths], start_new_session=True,
                     stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                     stderr=subprocess.DEVNULL)


class BakSweepMenu(GObject.GObject, FileManager.MenuProvider):
    # Nautilus 43 passes the files alone, Caja and older Nautilus the window
    # first: the files are the last argument either way.
    def get_file_items(self, *args):
        paths = local_folders(args[-1])
        if not paths:
            return []
        item = FileManager.MenuItem(name="BakSweep::clean", label=LABEL, tip=LABEL,
                                    icon="baksweep")
        item.connect("activate", clean, paths)
        return [item]

    def get_background_items(self, *_args):
        return []
