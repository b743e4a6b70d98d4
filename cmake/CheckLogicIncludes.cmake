# Fails when one of FILES (the logic library's sources and the interfaces it
# talks to) includes a header of the user interface: Qt's widget or GUI
# modules, the window's controls, or the window itself.
#   cmake -DFILES=a.cpp;b.h -DSTAMP=file -P CheckLogicIncludes.cmake
set(failed "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    # The window's session is logic of its own, below app/.
    if(line MATCHES "[<\"](QtWidgets|QtGui|QtOpenGL|platform/widgets)/"
       OR (line MATCHES "\"app/" AND NOT line MATCHES "\"app/session/"))
      list(APPEND failed "${file}: ${line}")
    endif()
  endforeach()
endforeach()
if(failed)
  list(JOIN failed "\n  " text)
  message(FATAL_ERROR "The logic includes the user interface:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
