/*
 * Reduces RGBA frames to one shared palette of at most 256 colours plus a byte index per pixel,
 * ready for GIF output. Each pixel is flattened onto the matte colour, or marked transparent when
 * it is more than half clear and transparency is wanted. Opaque colours are counted across all
 * frames. If the distinct colours fit, they become the palette directly. Otherwise a weighted
 * median cut picks representatives. A colour-to-index table, built once per distinct colour, then
 * maps every pixel. When transparency is on, index 0 is reserved for it and is never chosen for an
 * opaque colour.
 */
#include "assets/paint/quantize.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <unordered_map>

namespace paint {

namespace {

// Opaque keys use only the low 24 bits, so this value, with its top byte set, cannot collide with
// one.
constexpr uint32_t kTransparentKey = 0xFF000000u;  // no opaque colour has this key

struct Weighted {
  uint32_t rgb;
  uint32_t count;
};

// `c` is 0 for red, 1 for green and 2 for blue.
int Channel(uint32_t rgb, int c) { return (rgb >> (16 - 8 * c)) & 0xFF; }

// A box of the median cut: a slice [begin, end) of the colour list.
struct Box {
  int begin;
  int end;
  int widest;  // channel with the largest range
  int range;
  uint64_t weight;
};

Box MakeBox(const std::vector<Weighted>& colors, int begin, int end) {
  Box box{begin, end, 0, 0, 0};
  std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
  for (int i = begin; i < end; ++i) {
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], Channel(colors[i].rgb, c));
      hi[c] = std::max(hi[c], Channel(colors[i].rgb, c));
    }
    box.weight += colors[i].count;
  }
  // Green counts most to the eye, blue least.
  const std::array<int, 3> eye{3, 4, 2};
  for (int c = 0; c < 3; ++c) {
    // The channel spread is weighted 3, 4, 2, the same weights `Nearest` uses. So a green spread
    // of 50 (200) beats a red spread of 60 (180).
    const int r = (hi[c] - lo[c]) * eye[c];
    if (r > box.range) {
      box.range = r;
      box.widest = c;
    }
  }
  return box;
}

// Median cut over the distinct colours, weighted by how often they occur.
QVector<QRgb> MedianCut(std::vector<Weighted> colors, int maxColors) {
  std::vector<Box> boxes{MakeBox(colors, 0, static_cast<int>(colors.size()))};
  while (static_cast<int>(boxes.size()) < maxColors) {
    // Split the box that is widest in colour and holds enough pixels to matter.
    int pick = -1;
    double best = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      // Boxes with a single colour or no spread cannot be split.
      if (boxes[i].end - boxes[i].begin < 2 || boxes[i].range == 0) continue;
      // The range is weighted by the square root of the pixel count, so large areas get more
      // palette entries without a tiny wide box being ignored.
      const double score = boxes[i].range * std::sqrt(static_cast<double>(boxes[i].weight));
      if (score > best) {
        best = score;
        pick = i;
      }
    }
    // Stops early when no box can be split, which can leave fewer than `maxColors` entries.
    if (pick < 0) break;
    const Box box = boxes[pick];
    const int c = box.widest;
    std::sort(colors.begin() + box.begin, colors.begin() + box.end,
              [c](const Weighted& a, const Weighted& b) {
                const int ca = Channel(a.rgb, c), cb = Channel(b.rgb, c);
                // Ties are broken on the full RGB, so the order, and the palette, is the same on
                // every run.
                return ca != cb ? ca < cb : a.rgb < b.rgb;
              });
    uint64_t half = box.weight / 2, seen = 0;
    int split = box.begin + 1;
    // Cuts at the weighted median while keeping both halves non-empty. For example, counts 1, 1,
    // 10 (half = 6) split as {1, 1} and {10}.
    for (int i = box.begin; i < box.end - 1; ++i) {
      seen += colors[i].count;
      split = i + 1;
      if (seen >= half) break;
    }
    boxes[pick] = MakeBox(colors, box.begin, split);
    boxes.push_back(MakeBox(colors, split, box.end));
  }
  QVector<QRgb> palette;
  for (const Box& b : boxes) {
    uint64_t r = 0, g = 0, bl = 0;
    for (int i = b.begin; i < b.end; ++i) {
      r += uint64_t(Channel(colors[i].rgb, 0)) * colors[i].count;
      g += uint64_t(Channel(colors[i].rgb, 1)) * colors[i].count;
      bl += uint64_t(Channel(colors[i].rgb, 2)) * colors[i].count;
    }
    const uint64_t w = std::max<uint64_t>(b.weight, 1);
    // Each entry is its box's count-weighted mean colour, rounded to nearest. The `max` with 1
    // only guards the division.
    palette << qRgb(int((r + w / 2) / w), int((g + w / 2) / w), int((bl + w / 2) / w));
  }
  std::sort(palette.begin(), palette.end());
  // Sorting and removing duplicates can shorten the palette further when two boxes average to the
  // same colour.
  palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
  return palette;
}

int Nearest(const QVector<QRgb>& palette, uint32_t rgb, int first) {
  int best = first;
  // The worst weighted distance, 9 × 255² = 585225, fits easily in an int.
  int bestDistance = INT32_MAX;
  // Starting at `first` keeps the reserved transparent slot from ever being picked for an opaque
  // colour.
  for (int i = first; i < palette.size(); ++i) {
    const int dr = qRed(palette[i]) - Channel(rgb, 0);
    const int dg = qGreen(palette[i]) - Channel(rgb, 1);
    const int db = qBlue(palette[i]) - Channel(rgb, 2);
    const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

}  // namespace

IndexedFrames Quantize(const QVector<QImage>& frames, bool transparent, QRgb matte) {
  // Flatten every frame to opaque colours over the matte, or the transparent key.
  QVector<std::vector<uint32_t>> flat;
  std::unordered_map<uint32_t, uint32_t> histogram;
  for (const QImage& frame : frames) {
    // Premultiplied pixels let the flattening below add the matte times (1 − alpha). For example,
    // red (128, 0, 0) at alpha 128 over (34, 112, 62) becomes (145, 56, 31).
    const QImage img = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    std::vector<uint32_t> keys(size_t(img.width()) * img.height());
    size_t k = 0;
    for (int y = 0; y < img.height(); ++y) {
      const QRgb* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
      for (int x = 0; x < img.width(); ++x, ++k) {
        const QRgb p = row[x];
        const int a = qAlpha(p);
        // Pixels under half opacity become fully transparent. The rest, however faint, are mixed
        // with the matte.
        if (transparent && a < 128) {
          keys[k] = kTransparentKey;
          continue;
        }
        const int r = qRed(p) + (qRed(matte) * (255 - a) + 127) / 255;
        const int g = qGreen(p) + (qGreen(matte) * (255 - a) + 127) / 255;
        const int b = qBlue(p) + (qBlue(matte) * (255 - a) + 127) / 255;
        keys[k] = (uint32_t(std::min(r, 255)) << 16) | (uint32_t(std::min(g, 255)) << 8) |
                  uint32_t(std::min(b, 255));
        // One histogram covers all frames, so an animation gets a single palette.
        ++histogram[keys[k]];
      }
    }
    flat << std::move(keys);
  }

  IndexedFrames out;
  int first = 0;
  if (transparent) {
    out.palette << qRgb(0, 0, 0);
    // Index 0 is the transparent slot. Its black colour is never looked up for opaque pixels.
    out.transparentIndex = 0;
    first = 1;
  }
  const int room = 256 - first;
  std::vector<Weighted> colors;
  colors.reserve(histogram.size());
  for (const auto& [rgb, count] : histogram) colors.push_back({rgb, count});
  // Sorted because `unordered_map` order is unspecified. This keeps the palette order stable
  // between runs.
  std::sort(colors.begin(), colors.end(), [](const Weighted& a, const Weighted& b) { return a.rgb < b.rgb; });
  if (static_cast<int>(colors.size()) <= room) {
    for (const Weighted& w : colors) out.palette << QRgb(0xFF000000u | w.rgb);
  } else {
    for (QRgb c : MedianCut(colors, room)) out.palette << c;
  }
  // Only happens with no opaque pixels and no transparency. It keeps at least one palette entry
  // for the writer.
  if (out.palette.isEmpty()) out.palette << qRgb(0, 0, 0);

  std::unordered_map<uint32_t, uint8_t> lookup;
  lookup.reserve(colors.size());
  // Each distinct colour is matched once. Palette indices are below 256, so they fit in a byte.
  for (const Weighted& w : colors) lookup[w.rgb] = static_cast<uint8_t>(Nearest(out.palette, w.rgb, first));
  for (const auto& keys : flat) {
    QByteArray indices(static_cast<int>(keys.size()), '\0');
    for (size_t i = 0; i < keys.size(); ++i)
      indices[int(i)] = keys[i] == kTransparentKey ? char(0) : char(lookup[keys[i]]);
    out.indices << indices;
  }
  return out;
}

}  // namespace paint
