# Writes the program's version header: the project's version, and where the build comes
# from a git checkout, the commit it was built from (and whether the tree had changes).
# Run at every build (cmake -P) so the commit is never stale; the header is rewritten only
# when its text changes, so an unchanged version recompiles nothing.
#   -DSOURCE_DIR=... -DOUTPUT=.../EmberVersion.h -DVERSION=0.9.0
set(text "${VERSION}")
find_program(GIT git)
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc ERROR_QUIET)
  if(rc EQUAL 0 AND commit)
    execute_process(COMMAND "${GIT}" -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
      OUTPUT_VARIABLE changes OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(changes)
      set(text "${VERSION} (git ${commit}, with local changes)")
    else()
      set(text "${VERSION} (git ${commit})")
    endif()
  endif()
endif()
set(header "// Made by cmake/Version.cmake at build time.\n#pragma once\n#define EMBER_VERSION_TEXT \"${text}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL header)
  file(WRITE "${OUTPUT}" "${header}")
endif()
