corvane_add_test_suite(platform
  platform/ComponentTest.cpp
  platform/TreeTest.cpp
  platform/AlignTest.cpp
  platform/FocusTest.cpp
  platform/TimeTest.cpp
  platform/EventTest.cpp
)
