# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# The temporary folder every test of the suite is given (TMPDIR), open to
# every user as /tmp is, so that a program a test starts as another user
# falls back there too.
#   cmake -DFOLDER=... -DSTEP=prepare -P SuiteTemporaryFolder.cmake
#     makes it empty, whatever an interrupted run left in it;
#   cmake -DFOLDER=... -DSTEP=check -P SuiteTemporaryFolder.cmake
#     fails naming each entry a test left in it, and removes it.
if(STEP STREQUAL "prepare")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  execute_process(COMMAND chmod 1777 "${FOLDER}" COMMAND_ERROR_IS_FATAL ANY)
elseif(STEP STREQUAL "check")
  # Absent when this check has already run (ctest --repeat runs it again).
  if(NOT IS_DIRECTORY "${FOLDER}")
    return()
  endif()
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${FOLDER}" "${FOLDER}/*")
  file(REMOVE_RECURSE "${FOLDER}")
  if(left)
    list(SORT left)
    list(JOIN left "\n  " named)
    message(FATAL_ERROR "The tests left in their temporary folder ${FOLDER}:\n  ${named}")
  endif()
else()
  message(FATAL_ERROR "STEP is prepare or check, not '${STEP}'")
endif()
