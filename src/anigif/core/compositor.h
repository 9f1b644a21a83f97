#pragma once
// Composition of frames into the picture that is shown: transparency and
// disposal on a canvas of the picture's size. It runs when the frame changes,
// never while painting, so a repaint draws the same pixels and a skipped
// paint loses nothing.
//
// Pixels are 0xAARRGGBB, premultiplied (transparent = 0), ready for a QImage
// of Format_ARGB32_Premultiplied.
#include <cstdint>
#include <vector>

#include "anigif/core/frame_strip.h"
#include "anigif/core/gif_stream.h"

namespace anigif {

// What the canvas holds where no frame has drawn yet. Transparent unless the
// picture needs no mask: no disposal 2 or 3, frame 1 opaque, and no
// transparent frame when frame 1 leaves part of the picture uncovered. Such
// pictures were drawn opaque, so uncovered parts show black.
enum class CanvasBackground { Transparent, Black };
CanvasBackground ChooseBackground(const std::vector<GifFrame>& frames, int imageWidth, int imageHeight);

class Compositor {
 public:
  void Create(int width, int height, CanvasBackground background);
  void Release();
  bool Exists() const { return !m_canvas.empty(); }

  // Moves the canvas to frame k (1-based): frame 1 starts from the background;
  // frame k follows frame k - 1 after that frame's disposal. Any other jump
  // composes again from frame 1. Showing the frame already shown does nothing.
  void ShowFrame(int k, const ParsedGif& gif, const FrameStrip& strip);
  int Shown() const { return m_shown; }

  // Flips the canvas (and a saved area waiting to be restored) in place, for a
  // change of mirroring that also moved the frames.
  void Flip(bool horizontal, bool vertical, const ParsedGif& gif);

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  const uint32_t* Pixels() const { return m_canvas.data(); }
  uint32_t Pixel(int x, int y) const { return m_canvas[static_cast<size_t>(y) * m_width + x]; }

 private:
  void Clear();
  void Dispose(const GifFrame& f);
  void Draw(const GifFrame& f, const ColorTable& table, const FrameStrip& strip);
  void SaveArea(int k, const GifFrame& f);

  std::vector<uint32_t> m_canvas;
  std::vector<uint32_t> m_saved;  // the area under a disposal-3 frame
  int m_savedFor = 0;             // the frame m_saved belongs to; 0 none
  int m_width = 0;
  int m_height = 0;
  uint32_t m_background = 0;
  int m_shown = 0;  // frame the canvas holds; 0 none
};

}  // namespace anigif
