// A module's bitmap as the host loaded it: an 8-bit palette image, with the colour of every pixel
// resolved once at load so that drawing never looks up the palette.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "host/status.h"

namespace host {

// 0xAARRGGBB, alpha always 255 in loaded bitmaps.
using Pixel = uint32_t;

constexpr uint32_t WINDOW_BGR = 0x010101;  // a mask's see-through colour, (1,1,1)

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> index;     // width * height palette indices, rows top to bottom
    std::vector<uint32_t> palette;  // 0x00BBGGRR, as many entries as the file has (up to 256)
    std::vector<Pixel> pixels;      // width * height resolved colours, rows top to bottom
    std::vector<uint8_t> window;    // width * height: 1 where the pixel is the window colour (1,1,1)
    // The same window as runs of columns, row by row: row y's runs are
    // window_runs[window_rows[y]] up to window_runs[window_rows[y + 1]], left to right. Drawing through
    // a mask walks the runs instead of testing every pixel.
    struct ColumnRun {
        int32_t begin, end;  // [begin, end)
    };
    std::vector<ColumnRun> window_runs;
    std::vector<uint32_t> window_rows;  // height + 1 entries

    bool is_window(int x, int y) const { return window[static_cast<size_t>(y) * width + x] != 0; }
};

// Builds window_runs and window_rows from window; decode_bmp does it, a bitmap made by hand must.
void index_window_runs(Bitmap& b);

// Decodes an uncompressed 8-bit BMP. Every size and offset is checked against the data.
Status decode_bmp(std::span<const uint8_t> data, Bitmap& out);

}  // namespace host
