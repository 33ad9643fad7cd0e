#pragma once
// Saving the framebuffer as an RGB PNG in the colours of a palette.
#include "platform/graphics/graphics.h"

#include <filesystem>

namespace platform::graphics {

// False when the file cannot be written.
[[nodiscard]] bool writePng(const Framebuffer& fb, const Palette& palette,
                            const std::filesystem::path& file);

} // namespace platform::graphics
