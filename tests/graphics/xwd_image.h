#pragma once
// Screenshots of an X window in xwd's file format, read into RGB pixels.
#include "png_compare.h"

#include <string>

namespace platform::graphics {

// The image of a 24- or 32-bit TrueColor xwd dump; an empty image when the data is not one.
RgbImage parseXwd(const std::string& data);

} // namespace platform::graphics
