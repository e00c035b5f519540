# The host program, run on fixtures (tests/fixtures/apps). Built only with the program.
if(CORVANE_BUILD_APPS)
  corvane_add_test_suite(apps
    apps/AdjustmentsTest.cpp
    apps/ButtonGalleryTest.cpp
    apps/DeepNestingTest.cpp
    apps/ExplainFixturesTest.cpp
    apps/FormatTest.cpp
    apps/HandlerNamesTest.cpp
    apps/InputTest.cpp
    apps/LintTest.cpp
    apps/ProgramRunner.cpp
    apps/ProgramTest.cpp
    apps/ViewerTest.cpp
    apps/ViewerScriptTest.cpp
  )
  target_link_libraries(tests_apps PRIVATE corvane_host)
  target_compile_definitions(tests_apps PRIVATE CORVANE_PROGRAM="$<TARGET_FILE:corvane_app>")
  add_dependencies(tests_apps corvane_app)
endif()
