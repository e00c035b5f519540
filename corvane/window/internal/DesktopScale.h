#pragma once

// How many of the window system's units make one point. Where SDL measures windows in
// pixels (X11), a desktop set to double its pictures says so only through the toolkits'
// settings; a window of Corvane follows GDK_SCALE as GTK programs beside it do, and
// CORVANE_SCALE where a user wants another scale for Corvane's windows alone. Where SDL
// already measures in points (Wayland, macOS) the display's doubling comes through the
// drawable's size, and only CORVANE_SCALE applies on top.

#include <optional>
#include <string_view>

namespace corvane::window {

// The scales a window accepts; a setting outside them is ignored.
inline constexpr float MinDesktopScale = 0.5F;
inline constexpr float MaxDesktopScale = 4;

// A scale setting's value: a decimal number within the accepted scales, nothing otherwise.
std::optional<float> ParseDesktopScale(const char* Setting);

// The scale for a window of VideoDriver (SDL's name, e.g. "x11") given the two settings
// (null when unset): CORVANE_SCALE first, then GDK_SCALE on X11, else 1.
float DesktopScale(std::string_view VideoDriver, const char* CorvaneScale, const char* GdkScale);

} // namespace corvane::window
