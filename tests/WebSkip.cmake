# The tests the WebAssembly build of the test programs leaves out of its run under Node,
# each with the reason: what the browser's runtime cannot give (a second process, a
# thread, a Java VM, a real file system's limits). They stay in the desktop run, whole.
#
# ember_web_skip(PROGRAM REGEX REASON): the tests of PROGRAM whose full name matches REGEX
# get the ctest label "web_skip"; tools/web-unit-test runs `ctest -LE web_skip`.
# ember_web_skip_source(FILE REASON): a test source the browser build cannot even compile
# (its tests are then not in the program at all).

function(ember_web_skip program regex reason)
  if(NOT reason)
    message(FATAL_ERROR "tests/WebSkip.cmake: ${program} ${regex} is left out without a reason")
  endif()
  set_property(GLOBAL APPEND PROPERTY ember_web_skip_${program} "${regex}")
  set_property(GLOBAL APPEND_STRING PROPERTY ember_web_skip_${program}_why
    "#   ${regex}: ${reason}\n")
endfunction()
function(ember_web_skip_source file reason)
  if(NOT reason)
    message(FATAL_ERROR "tests/WebSkip.cmake: ${file} is left out without a reason")
  endif()
  set_property(GLOBAL APPEND PROPERTY ember_web_skip_sources "${CMAKE_SOURCE_DIR}/tests/${file}")
endfunction()

ember_web_skip_source(platform/JvmHostTest.cpp "runs a Java VM in the process through JNI")
ember_web_skip_source(engine/NumberTextTest.cpp
  "measures the C library's reader against the C++ library's floating from_chars, which the\
 browser build's C++ library lacks (the reader itself is what every save and table test there\
 uses)")

ember_web_skip(test_engine "SqliteStore\\.BatchesSurviveAWriterKilledAtRandomMoments"
  "forks a writer and kills it")
ember_web_skip(test_engine "SqliteStore\\.AnUnwritablePlaceIsLoggedAndTheGameGoesOnInMemory"
  "checks in a child process under another user")
ember_web_skip(test_engine "SqliteStore\\.ASaveThatCannotBeWrittenIsStillRead"
  "a child process with a file size limit")
ember_web_skip(test_engine "SqliteStore\\.AFifoOrAFolderInPlaceOfTheSaveIsMovedAsideUnopened"
  "opens the fifo in a child process, so a blocked open cannot hang the run")
ember_web_skip(test_engine "SqliteStore\\.OnAFullDiskTheSaveIsReadWhole"
  "a real full disk: a tmpfs mounted in a child process")
ember_web_skip(test_engine "SqliteStore\\.OneCopyHoldsTheSaveAndClearingByPrefixReachesTheFile"
  "file locks: the runtime's flock always succeeds (a browser tab has its own file system)")
ember_web_skip(test_engine "SqliteStore\\.ADamagedSaveIsKeptAsideWithItsJournalsAsFound"
  "a child process writes the save and is left unclosed, so its journal stays beside it")
ember_web_skip(test_engine "SqliteStore\\.ALockThatIsNoFileStillLetsOnlyOneCopyWrite"
  "a fifo and file locks in a child process: the browser's file system has neither")
ember_web_skip(test_engine "SqliteStore\\.AKillDuringAMendLeavesTheWholeGame"
  "forks a copy that writes the save afresh and kills it")
ember_web_skip(test_config "ContentCheckTest\\.ProgramReportsAndFails"
  "runs the game's program as a child process")
ember_web_skip(test_config "ContentCheckTest\\.ProgramNamesPicturesThatDoNotLoad"
  "runs the game's program as a child process")
ember_web_skip(test_render "SdlAudio\\.PlaysRegisteredClipsOnTheDummyDevice"
  "SDL's dummy sound device plays on a thread; the browser's SDL has no threads")
ember_web_skip(test_save "SaveCrash\\.EveryKillLeavesOneWholeGame" "forks the game and kills it")
ember_web_skip(test_save "SaveCrash\\.ProgressOfEveryFinishedFrameOutlivesAKill"
  "forks the game and kills it")
ember_web_skip(test_app "Program\\..*" "runs the game's program as a child process")
ember_web_skip(test_app "Options\\.DefaultFoldersFollowTheDesktopConventions"
  "the desktop's folders; the browser build keeps its saves at /saves, in IndexedDB")
ember_web_skip(test_scenarios "DriverProgram\\..*" "runs the game's program as a child process")
ember_web_skip(test_ui
  "LoomTest\\.(EightThreadsPostingWhileTheMainThreadUpdates|DelayedItemsFromManyThreadsRunOnceWhenDue|PostsRacingTheQueuesEndAreDroppedSafely)"
  "posts from other threads")
ember_web_skip(test_app "PictureCheck\\.DamagedManifestsAndMissingPicturesAreProblems"
  "puts a FIFO in the manifest's place; the browser's file system has none")
ember_web_skip(test_config "Loader\\.AFifoOrADeviceInPlaceOfATableIsNamedAndNeverRead"
  "the browser's file system has no FIFOs and no /dev/zero to link to")
ember_web_skip(test_platform "Facade\\.AnswersArrivingWhileTheGameIsTakenApartAreDroppedSafely"
  "the host answers from other threads")

# ember_web_skip_labels(PROGRAM): after ctest has read the tests googletest lists, labels
# the ones matched above (their names are known only then). An entry that no longer names
# a test (one renamed or gone) is reported, so the list does not outlive its tests.
function(ember_web_skip_labels program)
  get_property(regexes GLOBAL PROPERTY ember_web_skip_${program})
  get_property(why GLOBAL PROPERTY ember_web_skip_${program}_why)
  set(script "${CMAKE_BINARY_DIR}/${program}_web_skip.cmake")
  set(body "# Written by tests/WebSkip.cmake: the tests of ${program} left out under Node.\n")
  string(APPEND body "${why}")
  string(APPEND body "set(web_skip_regexes [==[${regexes}]==])\n")
  string(APPEND body [=[
foreach(r IN LISTS web_skip_regexes)
  set(matched FALSE)
  foreach(t IN LISTS @program@_TESTS)
    if(t MATCHES "^(${r})$")
      set_tests_properties("${t}" PROPERTIES LABELS web_skip)
      set(matched TRUE)
    endif()
  endforeach()
  if(NOT matched)
    message(WARNING "tests/WebSkip.cmake: no test of @program@ is named like ${r}")
  endif()
endforeach()
]=])
  string(REPLACE "@program@" "${program}" body "${body}")
  file(WRITE "${script}" "${body}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${script}")
endfunction()
