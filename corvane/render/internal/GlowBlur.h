#pragma once

// Internal to the render layer: the blurred alpha mask behind a glow.

#include <corvane/platform/Canvas.h>

#include <cairo.h>

namespace corvane::render {

// How far a glow reaches, in device-independent pixels.
float GlowRadius(const TGlow& Glow);

// A new A8 surface holding Layer's alpha channel blurred over about Radius pixels, with
// Layer's device offset; nullptr when Layer has no pixels. The caller destroys it.
cairo_surface_t* BlurredAlpha(cairo_surface_t* Layer, int Radius);

} // namespace corvane::render
