list(APPEND area_sources
  ColorMath.cpp
  ColorSet.cpp
  ColorSets.cpp
  EffectiveColors.cpp
  RegisterThemeClasses.cpp
  SchemeColors.cpp
  StyleController.cpp
  StyleControllerLink.cpp
)
