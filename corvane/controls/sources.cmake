list(APPEND area_sources
  Badge.cpp
  BadgeGeometry.cpp
  FamilyControls.cpp
  FamilyLabel.cpp
)
