list(APPEND area_sources
  RenderBackend.cpp
  RenderToFile.cpp
  Scene.cpp
  Surface.cpp
  internal/CairoCanvas.cpp
  internal/GlowBlur.cpp
  internal/ImageCodecs.cpp
  internal/ImageHeaderSize.cpp
  internal/PangoText.cpp
)
