#pragma once

#include <cstdint>

namespace corvane {

// A 32-bit colour, alpha in the top byte: 0xAARRGGBB. 0 means "not set" in optional colour
// properties.
using TAlphaColor = std::uint32_t;

} // namespace corvane
