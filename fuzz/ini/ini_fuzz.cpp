// The INI reader and writer on arbitrary bytes, in memory. The input's first
// line holds "section<TAB>key<TAB>value" for one write and two deletes; the
// rest is the file, edited as GBK, as UTF-8 and, read as UTF-16LE, in its
// UTF-8 form. Each edit must read back as written and leave every other key as
// it was; UTF-16 text must come back whole from its UTF-8 form.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile_text.h"
#include "platform/profile_utf16.h"

namespace {

using platform::EditProfileText;
using platform::FindProfileValue;
using platform::ProfileEncoding;
using platform::ProfileNamesEqual;
using platform::TrimProfileBlanks;

void Check(bool ok) {
  if (!ok) std::abort();
}

std::string_view NextField(std::string_view& rest) {
  const size_t tab = rest.find('\t');
  const std::string_view field = rest.substr(0, tab);
  rest = tab == std::string_view::npos ? std::string_view() : rest.substr(tab + 1);
  return field;
}

std::string_view AsName(std::string_view s) { return TrimProfileBlanks(s.substr(0, s.find('\0'))); }

// What a read gives for a value written as v.
std::string ReadBackOf(std::string_view v) {
  std::string line(v.substr(0, v.find('\0')));
  for (char& c : line)
    if (c == '\r' || c == '\n') c = ' ';
  std::string_view t = TrimProfileBlanks(line);
  if (t.size() >= 2 && (t[0] == '"' || t[0] == '\'') && t.back() == t[0]) t = t.substr(1, t.size() - 2);
  return std::string(t);
}

struct Probe {
  std::string_view section;
  std::string_view key;
};

// Every probe not named by (section, key) reads the same in before and after;
// a probe of a deleted section (key empty view with wholeSection) is skipped.
void CheckOthersStay(std::string_view before, std::string_view after, std::string_view section,
                     std::string_view key, bool wholeSection, const Probe* probes, size_t count,
                     ProfileEncoding encoding) {
  for (size_t i = 0; i < count; ++i) {
    const bool sameSection = ProfileNamesEqual(AsName(probes[i].section), AsName(section), encoding);
    if (sameSection && (wholeSection || ProfileNamesEqual(AsName(probes[i].key), AsName(key), encoding)))
      continue;
    Check(FindProfileValue(before, probes[i].section, probes[i].key, encoding) ==
          FindProfileValue(after, probes[i].section, probes[i].key, encoding));
  }
}

void CheckEdits(std::string_view text, std::string_view section, std::string_view key, std::string_view value,
                ProfileEncoding encoding) {
  const Probe probes[] = {{section, key},
                          {section, "num"},
                          {"default", "num"},
                          {"dialect2", "num"},
                          {"juNum:1", "count( 0 )"},
                          {"Phrase1", "1"},
                          {"a", "k"},
                          {"", ""}};
  for (const Probe& p : probes) FindProfileValue(text, p.section, p.key, encoding);

  if (const std::optional<std::string> written = EditProfileText(text, section, key, value, encoding)) {
    Check(FindProfileValue(*written, section, key, encoding) ==
          std::optional<std::string_view>(ReadBackOf(value)));
    CheckOthersStay(text, *written, section, key, false, probes, std::size(probes), encoding);
    Check(EditProfileText(*written, section, key, value, encoding) == written);
  }
  if (const std::optional<std::string> deleted =
          EditProfileText(text, section, key, std::nullopt, encoding)) {
    Check(!FindProfileValue(*deleted, section, key, encoding));
    CheckOthersStay(text, *deleted, section, key, false, probes, std::size(probes), encoding);
  }
  if (const std::optional<std::string> gone =
          EditProfileText(text, section, std::nullopt, std::nullopt, encoding)) {
    Check(!FindProfileValue(*gone, section, key, encoding));
    CheckOthersStay(text, *gone, section, {}, true, probes, std::size(probes), encoding);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t newline = input.find('\n');
  std::string_view header = input.substr(0, newline);
  const std::string_view text =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  const std::string_view section = NextField(header);
  const std::string_view key = NextField(header);
  const std::string_view value = header;

  CheckEdits(text, section, key, value, ProfileEncoding::Gbk);
  CheckEdits(text, section, key, value, ProfileEncoding::Utf8);

  const std::string_view units = text.substr(0, text.size() & ~size_t{1});
  const std::string utf8 = platform::Utf16LeToUtf8(units);
  Check(platform::Utf8ToUtf16Le(utf8) == units);
  CheckEdits(utf8, section, key, value, ProfileEncoding::Utf8);
  return 0;
}
