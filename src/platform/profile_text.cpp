#include "platform/profile_text.h"

#include <cstdint>
#include <cstring>

#include "shared/gbk.h"

namespace platform {

namespace {

constexpr std::string_view kDefaultLineEnd = "\r\n";

// One line of the text: [begin, end) its bytes, next the start of the next line.
struct Line {
  size_t begin = 0;
  size_t end = 0;
  size_t next = 0;
  bool HasLineEnd() const { return next > end; }
};

enum class LineKind { Other, Section, Key };

struct ParsedLine {
  LineKind kind = LineKind::Other;
  std::string_view name;
  std::string_view value;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// In GBK, 2 at a lead byte followed by a trail byte, else 1: a lead byte before
// a byte no pair takes is read alone, so that byte (an "=" say) still counts.
// In UTF-8 always 1: no byte of a longer character is an ASCII byte.
size_t CharWidthAt(std::string_view s, size_t i, ProfileEncoding encoding) {
  if (encoding == ProfileEncoding::Gbk && shared::IsGbkLeadByte(static_cast<uint8_t>(s[i])) &&
      i + 1 < s.size() && shared::IsGbkTrailByte(static_cast<uint8_t>(s[i + 1])))
    return 2;
  return 1;
}

// The first single-byte c in s from position from, skipping double-byte characters.
size_t FindSingleByte(std::string_view s, char c, ProfileEncoding encoding, size_t from = 0) {
  for (size_t i = from; i < s.size(); i += CharWidthAt(s, i, encoding))
    if (s[i] == c) return i;
  return std::string_view::npos;
}

Line LineAt(std::string_view text, size_t begin) {
  Line line{begin, begin, begin};
  while (line.end < text.size() && text[line.end] != '\r' && text[line.end] != '\n') ++line.end;
  line.next = line.end;
  if (line.next < text.size()) {
    const bool crlf = text[line.next] == '\r' && line.next + 1 < text.size() && text[line.next + 1] == '\n';
    line.next += crlf ? 2 : 1;
  }
  return line;
}

ParsedLine ParseLine(std::string_view content, ProfileEncoding encoding) {
  const std::string_view s = TrimProfileBlanks(content);
  if (s.empty() || s[0] == ';') return {};
  if (s[0] == '[') {
    const size_t close = FindSingleByte(s, ']', encoding, 1);
    if (close == std::string_view::npos) return {};
    return {LineKind::Section, TrimProfileBlanks(s.substr(1, close - 1)), {}};
  }
  const size_t equals = FindSingleByte(s, '=', encoding);
  if (equals == std::string_view::npos) return {};
  return {LineKind::Key, TrimProfileBlanks(s.substr(0, equals)), TrimProfileBlanks(s.substr(equals + 1))};
}

ParsedLine ParseLine(std::string_view text, const Line& line, ProfileEncoding encoding) {
  return ParseLine(text.substr(line.begin, line.end - line.begin), encoding);
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
    return value.substr(1, value.size() - 2);
  return value;
}

std::string_view CutAtNul(std::string_view s) { return s.substr(0, s.find('\0')); }

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// The line end new lines take: the file's first, else CRLF as on Windows.
std::string_view LineEndOf(std::string_view text) {
  const Line first = LineAt(text, 0);
  return first.HasLineEnd() ? text.substr(first.end, first.next - first.end) : kDefaultLineEnd;
}

// Where the first section named name starts and ends; npos when missing.
struct SectionSpan {
  size_t header = std::string_view::npos;  // start of the header line
  size_t body = 0;                         // start of the line after the header
  size_t end = 0;                          // start of the next header line, or the text's end
};

// The start of the first line at or after from (a line start) whose first
// byte that is no blank is "[": only such a line can be a section header.
// Found by its "[" alone, so that a long file costs little more than a scan
// for one byte; every byte is looked at a few times at most.
size_t NextBracketLine(std::string_view text, size_t from) {
  for (size_t at = from; at < text.size();) {
    const void* found = std::memchr(text.data() + at, '[', text.size() - at);
    if (!found) return std::string_view::npos;
    const size_t bracket = static_cast<size_t>(static_cast<const char*>(found) - text.data());
    // The line starts after the nearest line end before the bracket (at is a
    // line start); a CR there is never the first half of a CRLF, as its LF
    // would be nearer.
    size_t begin = bracket;
    while (begin > at && text[begin - 1] != '\r' && text[begin - 1] != '\n') --begin;
    size_t i = begin;
    while (i < bracket && IsBlank(text[i])) ++i;
    if (i == bracket) return begin;
    at = LineAt(text, bracket).next;  // a "[" later in this line is no header either
  }
  return std::string_view::npos;
}

SectionSpan FindSection(std::string_view text, std::string_view name, ProfileEncoding encoding,
                        size_t from = 0) {
  SectionSpan span;
  for (size_t pos = NextBracketLine(text, from); pos != std::string_view::npos;) {
    const Line line = LineAt(text, pos);
    const ParsedLine parsed = ParseLine(text, line, encoding);
    if (parsed.kind == LineKind::Section) {
      if (span.header != std::string_view::npos) {
        span.end = line.begin;
        return span;
      }
      if (ProfileNamesEqual(parsed.name, name, encoding)) {
        span.header = line.begin;
        span.body = line.next;
      }
    }
    pos = NextBracketLine(text, line.next);
  }
  span.end = text.size();
  return span;
}

// Whether a GBK name ends in a lead byte of its own, which would pair with the "]" after it.
bool EndsInLoneLeadByte(std::string_view name, ProfileEncoding encoding) {
  if (encoding != ProfileEncoding::Gbk) return false;
  size_t last = 0;
  for (size_t i = 0; i < name.size(); i += CharWidthAt(name, i, encoding)) last = i;
  return !name.empty() && last == name.size() - 1 && shared::IsGbkLeadByte(static_cast<uint8_t>(name[last]));
}

bool SectionNameWritable(std::string_view name, ProfileEncoding encoding) {
  return !HasLineBreak(name) && FindSingleByte(name, ']', encoding) == std::string_view::npos &&
         !EndsInLoneLeadByte(name, encoding);
}

bool KeyNameWritable(std::string_view name, ProfileEncoding encoding) {
  return !HasLineBreak(name) && FindSingleByte(name, '=', encoding) == std::string_view::npos &&
         (name.empty() || (name[0] != ';' && name[0] != '['));
}

std::string DeleteSections(std::string_view text, std::string_view section, ProfileEncoding encoding) {
  std::string out;
  size_t copied = 0;
  for (SectionSpan span = FindSection(text, section, encoding); span.header != std::string_view::npos;
       span = FindSection(text, section, encoding, span.end)) {
    out.append(text.substr(copied, span.header - copied));
    copied = span.end;
  }
  out.append(text.substr(copied));
  return out;
}

std::string DeleteKey(std::string_view text, const SectionSpan& span, std::string_view key,
                      ProfileEncoding encoding) {
  std::string out(text.substr(0, span.body));
  for (size_t pos = span.body; pos < span.end;) {
    const Line line = LineAt(text, pos);
    const ParsedLine parsed = ParseLine(text, line, encoding);
    if (parsed.kind != LineKind::Key || !ProfileNamesEqual(parsed.name, key, encoding))
      out.append(text.substr(line.begin, line.next - line.begin));
    pos = line.next;
  }
  out.append(text.substr(span.end));
  return out;
}

std::string SetKey(std::string_view text, const SectionSpan& span, std::string_view key,
                   std::string_view value, ProfileEncoding encoding) {
  const std::string_view lineEnd = LineEndOf(text);
  Line last = LineAt(text, span.header);  // the line the new key follows
  for (size_t pos = span.body; pos < span.end;) {
    const Line line = LineAt(text, pos);
    const ParsedLine parsed = ParseLine(text, line, encoding);
    if (parsed.kind == LineKind::Key) {
      if (ProfileNamesEqual(parsed.name, key, encoding)) {
        // In place: keep the indent and the name as the file spells them.
        const size_t nameEnd = static_cast<size_t>(parsed.name.data() - text.data()) + parsed.name.size();
        std::string out(text.substr(0, nameEnd));
        out.append("=").append(value);
        out.append(text.substr(line.end));
        return out;
      }
      last = line;
    }
    pos = line.next;
  }
  std::string out(text.substr(0, last.end));
  out.append(last.HasLineEnd() ? text.substr(last.end, last.next - last.end) : lineEnd);
  out.append(key).append("=").append(value).append(lineEnd);
  out.append(text.substr(last.next));
  return out;
}

std::string AppendSection(std::string_view text, std::string_view section, std::string_view key,
                          std::string_view value) {
  const std::string_view lineEnd = LineEndOf(text);
  std::string out(text);
  if (!out.empty() && out.back() != '\n' && out.back() != '\r') out.append(lineEnd);
  out.append("[").append(section).append("]").append(lineEnd);
  out.append(key).append("=").append(value).append(lineEnd);
  return out;
}

}  // namespace

std::string_view TrimProfileBlanks(std::string_view text) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool ProfileNamesEqual(std::string_view a, std::string_view b, ProfileEncoding encoding) {
  if (a.size() != b.size()) return false;
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  for (size_t i = 0; i < a.size();) {
    if (CharWidthAt(a, i, encoding) == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
      i += 2;
    } else {
      if (lower(a[i]) != lower(b[i])) return false;
      ++i;
    }
  }
  return true;
}

std::optional<std::string_view> FindProfileValue(std::string_view text, std::string_view section,
                                                 std::string_view key, ProfileEncoding encoding) {
  section = TrimProfileBlanks(CutAtNul(section));
  key = TrimProfileBlanks(CutAtNul(key));
  const SectionSpan span = FindSection(text, section, encoding);
  if (span.header == std::string_view::npos) return std::nullopt;
  for (size_t pos = span.body; pos < span.end;) {
    const Line line = LineAt(text, pos);
    const ParsedLine parsed = ParseLine(text, line, encoding);
    if (parsed.kind == LineKind::Key && ProfileNamesEqual(parsed.name, key, encoding))
      return Unquote(parsed.value);
    pos = line.next;
  }
  return std::nullopt;
}

bool ProfileNamesWritable(std::string_view section, std::optional<std::string_view> key,
                          ProfileEncoding encoding) {
  return SectionNameWritable(TrimProfileBlanks(CutAtNul(section)), encoding) &&
         (!key || KeyNameWritable(TrimProfileBlanks(CutAtNul(*key)), encoding));
}

std::optional<std::string> EditProfileText(std::string_view text, std::string_view section,
                                           std::optional<std::string_view> key,
                                           std::optional<std::string_view> value, ProfileEncoding encoding) {
  if (!ProfileNamesWritable(section, key, encoding)) return std::nullopt;
  section = TrimProfileBlanks(CutAtNul(section));
  if (!key) return DeleteSections(text, section, encoding);

  const std::string_view keyName = TrimProfileBlanks(CutAtNul(*key));
  const SectionSpan span = FindSection(text, section, encoding);
  if (!value)
    return span.header == std::string_view::npos ? std::string(text)
                                                 : DeleteKey(text, span, keyName, encoding);

  std::string oneLine(CutAtNul(*value));
  for (char& c : oneLine)
    if (c == '\r' || c == '\n') c = ' ';
  if (span.header == std::string_view::npos) return AppendSection(text, section, keyName, oneLine);
  return SetKey(text, span, keyName, oneLine, encoding);
}

std::optional<std::string> ProfileTextAppendedBy(std::string_view text, std::span<const ProfileEdit> edits,
                                                 ProfileEncoding encoding) {
  if (!text.empty() && text.back() != '\r' && text.back() != '\n') return std::nullopt;
  std::string_view checked;  // the last section looked for: the edits of a record share one
  for (const ProfileEdit& edit : edits) {
    const std::string_view section = TrimProfileBlanks(CutAtNul(edit.section));
    if (section == checked) continue;
    if (FindSection(text, section, encoding).header != std::string_view::npos) return std::nullopt;
    checked = section;
  }
  // The edits see in text only its line end and sections they do not name:
  // on the first line alone they add at the end what they add to the whole.
  const std::string_view firstLine = text.substr(0, LineAt(text, 0).next);
  std::string edited(firstLine);
  for (const ProfileEdit& edit : edits) {
    const std::optional<std::string_view> key =
        edit.key ? std::optional<std::string_view>(*edit.key) : std::nullopt;
    const std::optional<std::string_view> value =
        edit.value ? std::optional<std::string_view>(*edit.value) : std::nullopt;
    std::optional<std::string> next = EditProfileText(edited, edit.section, key, value, encoding);
    if (!next || !std::string_view(*next).starts_with(firstLine)) return std::nullopt;
    edited = std::move(*next);
  }
  return edited.substr(firstLine.size());
}

}  // namespace platform
