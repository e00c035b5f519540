list(APPEND area_sources
  CorvaneCSS.cpp
  CSSClassString.cpp
  CSSValues.cpp
  CSSVocabulary.cpp
  DesignModeBreakpoint.cpp
  ImageSettings.cpp
  LayoutIndicatorBadge.cpp
)
