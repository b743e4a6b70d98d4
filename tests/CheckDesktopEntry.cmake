# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# The menu entry hands the program the paths it is opened with, and claims no
# file type: the program must never become a file manager's default for
# folders (or anything else), where a double click would start a run.
#   cmake -DENTRY=app/baksweep.desktop -P CheckDesktopEntry.cmake
file(STRINGS "${ENTRY}" lines)
set(exec "")
foreach(line IN LISTS lines)
  if(line MATCHES "^Exec=")
    set(exec "${line}")
  endif()
  if(line MATCHES "^MimeType")
    message(FATAL_ERROR "the entry claims file types: ${line}")
  endif()
endforeach()
if(NOT exec STREQUAL "Exec=baksweep %F")
  message(FATAL_ERROR "the entry does not hand over its paths: '${exec}'")
endif()
find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
  execute_process(COMMAND ${VALIDATE} "${ENTRY}" RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "desktop-file-validate refuses the entry")
  endif()
endif()
