list(APPEND area_sources
  AdvancedButton.cpp
  AdvancedButtonAction.cpp
  AdvancedButtonClasses.cpp
  AdvancedButtonGroups.cpp
  AdvancedButtonInput.cpp
  AdvancedButtonPaint.cpp
  AdvancedButtonSizes.cpp
  Badge.cpp
  BadgeClasses.cpp
  BadgeGeometry.cpp
  BadgePulse.cpp
  ButtonSettings.cpp
  ClassOperations.cpp
  FamilyControls.cpp
  FamilyLabel.cpp
  RegisterControlsClasses.cpp
)
