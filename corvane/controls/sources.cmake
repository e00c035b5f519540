list(APPEND area_sources
  Badge.cpp
  BadgeClasses.cpp
  BadgeGeometry.cpp
  BadgePulse.cpp
  FamilyControls.cpp
  FamilyLabel.cpp
  RegisterControlsClasses.cpp
)
