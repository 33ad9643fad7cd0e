/*
 * Expands the framebuffer to three bytes a pixel in memory, then hands libpng the open file and a
 * pointer to each row. A failure to open, encode or close gives false, and a partly written file
 * is not removed.
 */
#include "platform/graphics/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform::graphics {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

std::vector<png_byte> rgbImage(const Framebuffer& fb, const Palette& palette) {
    std::vector<png_byte> image;
    image.reserve(fb.pixels().size() * 3);
    for (std::uint8_t p : fb.pixels()) {
        const std::uint32_t rgb = palette[p & 3u];
        image.push_back(static_cast<png_byte>(rgb >> 16));
        image.push_back(static_cast<png_byte>(rgb >> 8));
        image.push_back(static_cast<png_byte>(rgb));
    }
    return image;
}

} // namespace

bool writePng(const Framebuffer& fb, const Palette& palette, const std::filesystem::path& file) {
    // Everything with a destructor exists before setjmp, which libpng jumps back to on errors.
    std::vector<png_byte> image = rgbImage(fb, palette);
    std::vector<png_bytep> rows;
    for (int y = 0; y < fb.height(); ++y) {
        // These pointers lead into image, which must not grow or move until the rows are written.
        rows.push_back(image.data() + static_cast<std::size_t>(y) * fb.width() * 3);
    }
    std::unique_ptr<std::FILE, FileCloser> out(std::fopen(file.c_str(), "wb"));
    if (!out) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error in the calls below comes back here with a nonzero setjmp; the structures are
    // then freed, and out closes the file on return.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(fb.width()),
                 static_cast<png_uint_32>(fb.height()), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // release prevents a second close by out. The result of fclose counts because buffered bytes
    // may reach the disk only now, and that can fail.
    return std::fclose(out.release()) == 0;
}

} // namespace platform::graphics
