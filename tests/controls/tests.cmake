# One suite for the controls area; each control's tests are listed here, one per line.
corvane_add_test_suite(controls
  controls/AdvancedButtonFormTest.cpp
  controls/AdvancedButtonSizesTest.cpp
  controls/AdvancedButtonTest.cpp
  controls/AdvancedImageTest.cpp
  controls/BadgeTest.cpp
  controls/ClassOperationsTest.cpp
  controls/FamilyControlsTest.cpp
  controls/ToastTest.cpp
)
