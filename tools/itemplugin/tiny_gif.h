#pragma once
// A small GIF writer for the development plug-in's pictures: four colours,
// one frame, codes written without compression (a clear code every two
// pixels keeps the code width at three bits), which every decoder reads.
#include <cstdint>
#include <functional>
#include <vector>

namespace itemplugin {

// colours: four 0x00RRGGBB values; pixel(x, y) gives an index 0..3. Index 3 is transparent.
std::vector<uint8_t> WriteGif(int width, int height, const uint32_t (&colours)[4],
                              const std::function<int(int x, int y)>& pixel);

}  // namespace itemplugin
