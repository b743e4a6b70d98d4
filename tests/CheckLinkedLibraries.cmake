# SPDX-FileCopyrightText: 2026-2027 BakSweep developers <baksweep@users.noreply.github.com>
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when PROGRAM needs a shared library matching FORBIDDEN, or does not
# need one matching REQUIRED (which shows that the listing was read at all).
#   cmake -DPROGRAM=... -DREQUIRED=regex -DFORBIDDEN=regex -P CheckLinkedLibraries.cmake
execute_process(COMMAND readelf -d "${PROGRAM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*" needed "${dynamic}")
if(NOT needed MATCHES "${REQUIRED}")
  message(FATAL_ERROR "${PROGRAM} does not need ${REQUIRED}; it needs: ${needed}")
endif()
if(needed MATCHES "${FORBIDDEN}")
  message(FATAL_ERROR "${PROGRAM} needs ${CMAKE_MATCH_0}; it needs: ${needed}")
endif()
message(STATUS "${PROGRAM} needs: ${needed}")
