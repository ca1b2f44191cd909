/*
 * Packs glyph coverage into shelves on fixed-size pages. Add fills the current page from the top
 * down and moves on to the next when neither the open shelf nor a new one has room; it does not
 * return to earlier pages until Reclaim clears them and starts again at the first.
 */
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// Add writes alpha alone, so the white has to be in place beforehand.
constexpr Color32 kEmpty{255, 255, 255, 0};

}  // namespace

AtlasSlot GlyphAtlas::Add(const uint8_t* coverage, int width, int height, int pitch) {
    if (width <= 0 || height <= 0 || width + 2 * kGap > kPageWidth ||
        height + 2 * kGap > kPageHeight)
        return {};
    const auto fits = [&](const Page& p) {
        return p.shelfX + width + kGap <= kPageWidth &&
               p.shelfY + std::max(p.shelfHeight, height + kGap) + kGap <= kPageHeight;
    };
    const auto nextShelf = [&](Page& p) {
        p.shelfY += p.shelfHeight;
        p.shelfX = kGap;
        p.shelfHeight = 0;
    };
    while (true) {
        if (current_ == pages_.size()) {
            pages_.push_back({std::make_unique<RgbaImage>(kPageWidth, kPageHeight, kEmpty), kGap,
                              kGap, 0});
        }
        Page& page = pages_[current_];
        if (!fits(page)) nextShelf(page);
        if (fits(page)) break;
        ++current_;  // this page is full
    }
    Page& page = pages_[current_];
    const int x = page.shelfX, top = page.shelfY;
    // A glyph 10 wide and 20 high at (3, 3) puts its neighbour at x = 16 and makes the shelf 23
    // high, so the next shelf starts at y = 26.
    page.shelfX += width + kGap;
    page.shelfHeight = std::max(page.shelfHeight, height + kGap);

    // Image rows count from the bottom: the bitmap's top row goes highest.
    RgbaImage& image = *page.image;
    // For that glyph bottom is 2048 - 3 - 20 = 2025, and its top row is written to image row 2044.
    const int bottom = kPageHeight - top - height;
    for (int row = 0; row < height; ++row) {
        const uint8_t* from = coverage + static_cast<ptrdiff_t>(row) * pitch;
        Color32* to = image.Row(bottom + height - 1 - row) + x;
        for (int column = 0; column < width; ++column) to[column].a = from[column];
    }
    constexpr float kWide = static_cast<float>(kPageWidth), kHigh = static_cast<float>(kPageHeight);
    return {&image, {static_cast<float>(x) / kWide, static_cast<float>(bottom) / kHigh,
                     static_cast<float>(width) / kWide, static_cast<float>(height) / kHigh}};
}

bool GlyphAtlas::Reclaim() {
    // The ninth page in use triggers the emptying. Images are cleared in place because layouts
    // hold pointers to them.
    if (pagesInUse() <= static_cast<size_t>(kMaxPages)) return false;
    for (Page& page : pages_) {
        page.image->Clear(kEmpty);
        page.shelfX = page.shelfY = kGap;
        page.shelfHeight = 0;
    }
    current_ = 0;
    ++generation_;
    return true;
}

}  // namespace engine
