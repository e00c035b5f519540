list(APPEND area_sources
  Badge.cpp
  FamilyControls.cpp
  FamilyLabel.cpp
)
