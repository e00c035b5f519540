list(APPEND area_sources
  Align.cpp
  Animation.cpp
  Application.cpp
  Bounds.cpp
  Component.cpp
  Control.cpp
  Dialogs.cpp
  FmxObject.cpp
  Form.cpp
  Messaging.cpp
  Object.cpp
  Properties.cpp
  Text.cpp
  Timer.cpp
)
