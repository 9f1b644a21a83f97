#pragma once
// Number conversions with the rules the original run time applied, which the
// client's arithmetic relies on: stores into 16- and 32-bit integers round
// halves to even and overflow as an error; Val reads a leading number and
// never fails; the strict conversion fails on text that is no number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace shared {

// Nearest whole number, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
double RoundHalfEven(double value);

// Store into a 16-bit integer: rounds halves to even; raises Overflow outside
// -32768..32767 (and for NaN).
int16_t CInt(double value);
// Store into a 32-bit integer, the same way.
int32_t CLng(double value);
// Store into an unsigned byte: 0..255 or Overflow.
uint8_t CByte(double value);

// Val: skips blanks, tabs and line feeds anywhere, reads an optional sign,
// digits, a decimal point and an exponent ("E"/"D"), or a "&H"/"&O" prefix,
// and stops at the first character that does not fit. "" or no digits -> 0.
double Val(std::string_view text);

// A whole number read leniently, as the client reads the counts and codes of
// its INI files and the plug-in's number texts: Val's number rounded halves
// to even and held within the 32-bit range; nullopt where Val finds no number
// (and gives 0).
std::optional<int32_t> LeadingWholeNumber(std::string_view text);

// Strict conversion of a whole text to a number (surrounding blanks allowed);
// nullopt when the text is empty or holds anything but one number.
std::optional<double> ParseNumber(std::string_view text);
// As ParseNumber, but raises TypeMismatch instead of returning nullopt.
double CDbl(std::string_view text);

}  // namespace shared
