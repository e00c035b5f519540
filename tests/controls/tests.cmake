# One suite for the controls area; each control's tests are listed here, one per line.
corvane_add_test_suite(controls
  controls/ActionFormTest.cpp
  controls/AdvancedButtonFormTest.cpp
  controls/AdvancedButtonPaintTest.cpp
  controls/AdvancedButtonGroupsTest.cpp
  controls/AdvancedButtonSizesTest.cpp
  controls/AdvancedButtonTabsTest.cpp
  controls/AdvancedButtonTest.cpp
  controls/AdvancedImageTest.cpp
  controls/BadgeTest.cpp
  controls/ButtonColorsTest.cpp
  controls/ButtonMarkupTest.cpp
  controls/ClassOperationsTest.cpp
  controls/RuntimeCSSEditorTest.cpp
  controls/FamilyControlsTest.cpp
  controls/ToastTest.cpp
)
