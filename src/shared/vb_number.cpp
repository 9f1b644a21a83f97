/*
 * Converts between doubles and text, and stores doubles into fixed-width integers. RoundHalfEven
 * is the shared rounding step; the three store functions round with it and then raise Overflow
 * outside their type's range. ReadLeadingNumber is the lenient parser behind Val and
 * LeadingWholeNumber. ParseNumber accepts only a whole text that is one number, and CDbl turns its
 * nullopt into TypeMismatch.
 */
#include "shared/vb_number.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "shared/run_time_error.h"

namespace shared {

double RoundHalfEven(double value) {
  // nearbyint honours the current rounding mode, which is to-nearest-even
  // unless someone changed it; be explicit rather than rely on that.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(value);
  std::fesetround(saved);
  return r;
}

namespace {

template <typename T>
T StoreRounded(double value, double lo, double hi, const char* type) {
  const double r = RoundHalfEven(value);
  // NaN fails every comparison, so it needs its own test. Bounds apply after rounding:
  // CByte(255.5) rounds to 256 and overflows, while CByte(-0.5) rounds to -0 and stores 0.
  if (std::isnan(r) || r < lo || r > hi)
    Raise(ErrorNumber::Overflow, std::string("overflow storing into ") + type);
  return static_cast<T>(r);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Val's reading of the number at the start of text; nullopt where it finds none.
std::optional<double> ReadLeadingNumber(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  // Blanks are removed everywhere, not just at the ends, so "1 2 3" reads as 123.
  for (char c : text)
    if (!IsBlank(c)) s.push_back(c);

  if (s.size() >= 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    uint64_t v = 0;
    size_t i = 2;
    // At most 16 digits are taken, as many hex digits as uint64_t holds, so v cannot wrap; further
    // digits are ignored.
    for (; i < s.size() && i < 2 + 16; ++i) {
      const char c = s[i];
      int d = -1;
      if (c >= '0' && c <= '9')
        d = c - '0';
      else if (base == 16 && c >= 'a' && c <= 'f')
        d = c - 'a' + 10;
      else if (base == 16 && c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
      if (d < 0 || d >= base) break;
      v = v * base + d;
    }
    // "&H" with no valid digit after it is no number, so Val gives 0.
    if (i == 2) return std::nullopt;
    // Hex and octal literals are 16- or 32-bit two's complement values.
    if (v <= 0xFFFF) return static_cast<double>(static_cast<int16_t>(v));
    // Larger values are cut to 32 bits and read signed: &HFFFFFFFF gives -1, while &H8000, caught
    // by the 16-bit case above, gives -32768.
    return static_cast<double>(static_cast<int32_t>(static_cast<uint32_t>(v)));
  }

  // Longest prefix of the form [+-]digits[.digits][(E|D)[+-]digits].
  size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
  bool digits = false;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    num.push_back(s[i++]);
    digits = true;
  }
  if (i < s.size() && s[i] == '.') {
    num.push_back(s[i++]);
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      num.push_back(s[i++]);
      digits = true;
    }
  }
  // A sign or point without any digit, as in "+" or ".", is no number.
  if (!digits) return std::nullopt;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    size_t j = i + 1;
    std::string exp = "e";
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      exp.push_back(s[j++]);
      expDigits = true;
    }
    // An exponent marker with no digits is dropped, so "2E" and "2E+" read as 2.
    if (expDigits) num += exp;
  }
  return std::strtod(num.c_str(), nullptr);
}

}  // namespace

int16_t CInt(double value) { return StoreRounded<int16_t>(value, -32768.0, 32767.0, "Integer"); }
int32_t CLng(double value) { return StoreRounded<int32_t>(value, -2147483648.0, 2147483647.0, "Long"); }
uint8_t CByte(double value) { return StoreRounded<uint8_t>(value, 0.0, 255.0, "Byte"); }

double Val(std::string_view text) { return ReadLeadingNumber(text).value_or(0.0); }

std::optional<int32_t> LeadingWholeNumber(std::string_view text) {
  const std::optional<double> v = ReadLeadingNumber(text);
  if (!v) return std::nullopt;
  // Out-of-range numbers are clamped, not raised: "9E99" gives 2147483647.
  return static_cast<int32_t>(std::clamp(RoundHalfEven(*v), -2147483648.0, 2147483647.0));
}

std::optional<double> ParseNumber(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && IsBlank(text[b])) ++b;
  while (e > b && IsBlank(text[e - 1])) --e;
  if (b == e) return std::nullopt;
  const std::string s(text.substr(b, e - b));
  if (s.size() >= 2 && s[0] == '&') {
    // Only a complete hex/octal literal converts.
    const double v = Val(s);
    const bool hex = s[1] == 'H' || s[1] == 'h';
    const bool oct = s[1] == 'O' || s[1] == 'o';
    if (!hex && !oct) return std::nullopt;
    for (size_t i = 2; i < s.size(); ++i) {
      const char c = s[i];
      const bool ok = hex ? std::isxdigit(static_cast<unsigned char>(c)) : (c >= '0' && c <= '7');
      if (!ok) return std::nullopt;
    }
    if (s.size() == 2) return std::nullopt;
    return v;
  }
  // D exponents become e for strtod, so "1D3" reads as 1000.
  std::string t = s;
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'e';
  // strtod would take "inf", "nan" and hex floats; a number here is digits.
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.' || c == 'e' ||
          c == 'E'))
      return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // If strtod stops early there is trailing text, as in "1.2.3" or "1E", so the whole text is
  // refused.
  if (end != t.c_str() + t.size()) return std::nullopt;
  return v;
}

double CDbl(std::string_view text) {
  const auto v = ParseNumber(text);
  if (!v) Raise(ErrorNumber::TypeMismatch, "type mismatch: \"" + std::string(text) + "\" is no number");
  return *v;
}

}  // namespace shared
