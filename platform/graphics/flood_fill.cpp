// Scanline flood fill with a visited map, so pixels that already have the fill colour are
// passed through rather than stopping the fill (only the border colour bounds it).
#include "platform/graphics/raster.h"

#include <vector>

namespace platform::graphics {

namespace {

struct Span {
    int x;
    int y;
};

class Filler {
  public:
    Filler(Framebuffer& fb, std::uint8_t fill, std::uint8_t border)
        : fb_(fb), fill_(fill), border_(border),
          visited_(static_cast<std::size_t>(fb.width()) * static_cast<std::size_t>(fb.height())) {}

    void run(int x, int y) {
        push(x, y);
        while (!todo_.empty()) {
            const Span s = todo_.back();
            todo_.pop_back();
            if (open(s.x, s.y)) fillRow(s.x, s.y);
        }
    }

  private:
    bool open(int x, int y) const {
        if (x < 0 || y < 0 || x >= fb_.width() || y >= fb_.height()) return false;
        return !visited_[index(x, y)] && fb_.pixel(x, y) != border_;
    }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(fb_.width()) +
               static_cast<std::size_t>(x);
    }
    void push(int x, int y) { todo_.push_back({x, y}); }

    // Fills the run of open pixels through (x, y) and queues the runs above and below it.
    void fillRow(int x, int y) {
        int left = x;
        while (open(left - 1, y)) --left;
        int right = x;
        while (open(right + 1, y)) ++right;
        for (int i = left; i <= right; ++i) {
            visited_[index(i, y)] = true;
            fb_.set(i, y, fill_);
        }
        for (int dy : {-1, 1}) {
            bool inRun = false;
            for (int i = left; i <= right; ++i) {
                const bool o = open(i, y + dy);
                if (o && !inRun) push(i, y + dy);
                inRun = o;
            }
        }
    }

    Framebuffer& fb_;
    std::uint8_t fill_;
    std::uint8_t border_;
    std::vector<bool> visited_;
    std::vector<Span> todo_;
};

} // namespace

void floodFill(Framebuffer& fb, int x, int y, std::uint8_t fill, std::uint8_t border) {
    Filler(fb, fill, border).run(x, y);
}

} // namespace platform::graphics
