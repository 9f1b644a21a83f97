/*
 * Checks and copies UTF-8 text between the plug-in's buffers and the client. WholeCharacterPrefix
 * finds where a truncated buffer can be cut without splitting a character, and IsUtf8 rejects
 * malformed input. TakeUtf8Text combines the two when reading the plug-in's text, and PutUtf8Text
 * when writing the client's text into a fixed buffer. Both cut first and then validate or copy, so
 * a cut never leaves half a character.
 */
#include "items/abi/plugin_text.h"

#include <algorithm>

namespace items {

namespace {

// Bytes of the sequence a lead byte starts; 0 for a byte that starts none.
int SequenceLength(uint8_t lead) {
  // The lead ranges leave out C0, C1 and F5..FF, so those bytes count as invalid leads here and
  // overlong two-byte forms are rejected.
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

size_t WholeCharacterPrefix(std::string_view bytes) {
  const size_t n = bytes.size();
  // Look back over at most three continuation bytes for the last lead byte.
  for (size_t back = 1; back <= std::min<size_t>(4, n); ++back) {
    const auto byte = static_cast<uint8_t>(bytes[n - back]);
    if (IsContinuation(byte)) continue;
    const int need = SequenceLength(byte);
    // A complete or over-long final sequence is kept in full; only a sequence too short for its
    // lead is dropped.
    return need > static_cast<int>(back) ? n - back : n;
  }
  return n;
}

bool IsUtf8(std::string_view bytes) {
  size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<uint8_t>(bytes[i]);
    const int need = SequenceLength(lead);
    // Also fails when the sequence would run past the end of the buffer.
    if (need == 0 || i + need > bytes.size()) return false;
    for (int k = 1; k < need; ++k)
      if (!IsContinuation(static_cast<uint8_t>(bytes[i + k]))) return false;
    // These second-byte limits are the extra rules that continuation checks alone miss for three-
    // and four-byte leads.
    if (need >= 3) {
      const auto second = static_cast<uint8_t>(bytes[i + 1]);
      if (lead == 0xE0 && second < 0xA0) return false;   // overlong
      if (lead == 0xED && second >= 0xA0) return false;  // surrogate
      if (lead == 0xF0 && second < 0x90) return false;   // overlong
      if (lead == 0xF4 && second >= 0x90) return false;  // above U+10FFFF
    }
    i += need;
  }
  return true;
}

std::optional<std::string> TakeUtf8Text(const char* data, uint32_t capacity, uint32_t length) {
  // A null buffer gives an empty text, not a failure.
  if (data == nullptr) return std::string();
  std::string_view bytes(data, std::min(length, capacity));
  // Example: capacity 4 and length 6 over the bytes "ab", E4, B8: the cut keeps "ab". Text within
  // capacity is not cut, so a broken final character there fails IsUtf8.
  if (length > capacity) bytes = bytes.substr(0, WholeCharacterPrefix(bytes));
  if (!IsUtf8(bytes)) return std::nullopt;
  return std::string(bytes);
}

// Writes no NUL; the caller uses the returned length. With capacity 0, nothing is written and 0 is
// returned.
uint32_t PutUtf8Text(std::string_view text, char* data, uint32_t capacity) {
  std::string_view kept = text.substr(0, std::min<size_t>(text.size(), capacity));
  if (kept.size() < text.size()) kept = kept.substr(0, WholeCharacterPrefix(kept));
  std::copy(kept.begin(), kept.end(), data);
  return static_cast<uint32_t>(kept.size());
}

}  // namespace items
