list(APPEND area_sources
  Badge.cpp
)
