# The window component: key translation and dialogs without a display; and, in a program of
# its own (it opens real windows, whose system libraries the leak checker cannot follow),
# the booking example driven through a virtual X display (skipped where Xvfb or xdotool is
# missing).
if(CORVANE_BUILD_WINDOW)
  corvane_add_test_suite(window window/DesktopScaleTest.cpp window/KeyTranslationTest.cpp window/WindowDialogsTest.cpp)
  target_link_libraries(tests_window PRIVATE corvane::window SDL2::SDL2)
  if(CORVANE_BUILD_EXAMPLES)
    add_executable(tests_window_display window/BookingWindowTest.cpp window/VirtualDisplay.cpp)
    corvane_set_warnings(tests_window_display)
    target_link_libraries(tests_window_display PRIVATE booking_form corvane::window GTest::gtest GTest::gtest_main)
    target_compile_definitions(tests_window_display PRIVATE
      BOOKING_FORM_FILE="${PROJECT_SOURCE_DIR}/examples/apps/booking/booking.fmx")
    # Real input goes to whichever window has the focus: nothing else may run meanwhile. The
    # window's system libraries (libdbus under SDL2) never free their connection, and their
    # blocks reach the leak checker without a stack to suppress them by.
    gtest_discover_tests(tests_window_display DISCOVERY_TIMEOUT 60 PROPERTIES LABELS window TIMEOUT 180 RUN_SERIAL TRUE
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endif()
