# Run by `cmake --install`: puts the menu entry in place with the program's installed path on its
# Exec line, so that the menu starts the launcher from any prefix, also one that is not on PATH.
# Set before it: TALVIK_BINDIR and TALVIK_APPDIR (absolute, or relative to the prefix) and
# TALVIK_DESKTOP_SOURCE, the entry with a plain "Exec=talvik-launcher".
foreach(_var TALVIK_BINDIR TALVIK_APPDIR)
  if(NOT IS_ABSOLUTE "${${_var}}")
    set(${_var} "${CMAKE_INSTALL_PREFIX}/${${_var}}")
  endif()
endforeach()

# Quoted as a desktop entry quotes an argument: inside the double quotes \ " ` $ take a
# backslash, which the entry's string value writes as two; a field code's % is written twice.
set(_exec "${TALVIK_BINDIR}/talvik-launcher")
string(REPLACE "%" "%%" _exec "${_exec}")
string(REGEX REPLACE "([\\\\\"`$])" "\\\\\\\\\\1" _exec "${_exec}")
file(READ "${TALVIK_DESKTOP_SOURCE}" _entry)
string(REPLACE "Exec=talvik-launcher" "Exec=\"${_exec}\"" _entry "${_entry}")

set(_target "$ENV{DESTDIR}${TALVIK_APPDIR}/talvik-launcher.desktop")
message(STATUS "Installing: ${_target}")
file(WRITE "${_target}" "${_entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${_target}")
