corvane_add_test_suite(theme
  theme/EffectiveColorsTest.cpp
  theme/NotificationTest.cpp
  theme/ColorSetsTest.cpp
  theme/ControllerLifetimeTest.cpp
  theme/StyleControllerLinkTest.cpp
)
