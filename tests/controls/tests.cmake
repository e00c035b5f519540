# One suite for the controls area; each control's tests are listed here, one per line.
corvane_add_test_suite(controls
  controls/BadgeTest.cpp
  controls/FamilyControlsTest.cpp
)
