/*
 * Tests the numeric conversions. RoundHalfEven rounds halves to even. CInt and CLng round the same
 * way and raise Overflow outside 16 or 32 signed bits. Val reads a leading number and gives 0 when
 * there is none. LeadingWholeNumber rounds and clamps that number or reports that there is none.
 * ParseNumber accepts only a string that is a number from end to end.
 */
#include "shared/vb_number.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>

#include "shared/run_time_error.h"

using namespace shared;

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
  const struct {
    double in, want;
  } cases[] = {
      {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},     {-0.5, -0}, {-1.5, -2},
      {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {415.4, 415}, {70.5, 70}, {71.5, 72},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(RoundHalfEven(c.in), c.want);
  }
}

TEST(CInt, StoresRoundedAndOverflowsOutsideSixteenBits) {
  EXPECT_EQ(CInt(32767.4), 32767);
  EXPECT_EQ(CInt(-32768.5), -32768);  // halves to even stays in range
  EXPECT_EQ(CInt(441.5), 442);
  // 32767.5 goes to the even 32768, one past the 16-bit top, so it overflows while 32767.4 does
  // not.
  EXPECT_THROW(CInt(32767.5), RunTimeError);
  EXPECT_THROW(CInt(-32769), RunTimeError);
  EXPECT_THROW(CInt(std::nan("")), RunTimeError);
  try {
    CInt(40000);
  } catch (const RunTimeError& e) {
    EXPECT_EQ(e.Number(), ErrorNumber::Overflow);
  }
}

TEST(CLng, StoresRoundedAndOverflowsOutsideThirtyTwoBits) {
  EXPECT_EQ(CLng(2147483647.0), 2147483647);
  EXPECT_EQ(CLng(-2.5), -2);
  EXPECT_THROW(CLng(2147483648.0), RunTimeError);
}

// Val skips spaces, tabs and newlines even inside a number, so "1 2 3" gives 123. It takes D as
// well as E for an exponent and reads &H and &O as hex and octal, with &HFFFF as the 16-bit -1. It
// stops at the first character it cannot use, such as the second point of "12.5.6".
TEST(Val, ReadsTheLeadingNumberAndNeverFails) {
  const struct {
    const char* in;
    double want;
  } cases[] = {
      {"", 0},       {"abc", 0},      {"12", 12},     {"  12  ", 12},  {"1 2 3", 123},
      {"12abc", 12}, {"-7", -7},      {"+7", 7},      {"3.25x", 3.25}, {".5", 0.5},
      {"1e3", 1000}, {"1D2", 100},    {"1e", 1},      {"&H10", 16},    {"&HFFFF", -1},
      {"&O17", 15},  {"8080$", 8080}, {"\t4\n2", 42}, {"-", 0},        {"12.5.6", 12.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_DOUBLE_EQ(Val(c.in), c.want);
  }
}

// Values outside int32 clamp to its ends rather than failing. A lone sign, a lone point, or "&H"
// with no usable digit gives no number.
TEST(LeadingWholeNumber, RoundsValsNumberAndTellsWhenThereIsNone) {
  const struct {
    const char* in;
    std::optional<int32_t> want;
  } cases[] = {
      {"10.0", 10},          {" 12 ", 12},        {"7.5", 8},           {"8.5", 8},
      {"-2.5", -2},          {"4 more", 4},       {"&H10", 16},         {"1e3", 1000},
      {"99999", 99999},      {"1e20", INT32_MAX}, {"-1e20", INT32_MIN}, {"abc", std::nullopt},
      {"", std::nullopt},    {"-", std::nullopt}, {".", std::nullopt},  {"&H", std::nullopt},
      {"&HZ", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(LeadingWholeNumber(c.in), c.want);
  }
}

TEST(ParseNumber, AcceptsOnlyAWholeNumber) {
  EXPECT_EQ(ParseNumber(" 8080 "), 8080);
  EXPECT_EQ(ParseNumber("-1.5"), -1.5);
  EXPECT_EQ(ParseNumber("1e2"), 100);
  EXPECT_EQ(ParseNumber("&H1F"), 31);
  for (const char* bad : {"", "  ", "80x", "x80", "1 2", "inf", "nan", "0x10", "&H", "&HZ", "--1"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseNumber(bad).has_value());
  }
  EXPECT_THROW(CDbl("port"), RunTimeError);
}
