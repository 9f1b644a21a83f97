/*
 * Tests the 272-byte message frame: little- and big-endian field access, the named header fields,
 * 64-bit amounts read as doubles, range checks that raise RunTimeError, zero-ended text fields, a
 * description that shows no contents, and FrameAssembler cutting a byte stream into whole frames.
 */
#include "shared/message_frame.h"

#include <gtest/gtest.h>

#include "shared/run_time_error.h"

using namespace shared;

TEST(MessageFrame, FieldsInBothByteOrders) {
  MessageFrame f = MessageFrame::WithMsgNo(18);
  EXPECT_EQ(f.MsgNo(), 18);
  f.SetU32LE(268, 0x11223344);
  EXPECT_EQ(f[268], 0x44);
  EXPECT_EQ(f[271], 0x11);
  EXPECT_EQ(f.SessionId(), 0x11223344u);
  f.SetU32BE(214, 1000);
  EXPECT_EQ(f[214], 0);
  EXPECT_EQ(f[217], 0xE8);
  EXPECT_EQ(f.U32BE(214), 1000u);
  f.SetU16LE(260, 0xBEEF);
  EXPECT_EQ(f.Token(), 0xBEEF);
  f[6] = 0xF4;
  EXPECT_EQ(f.SeatBit(), 4);  // high nibble ignored
}

TEST(MessageFrame, AmountsAreWholeUpToTwoToTheFiftyThird) {
  MessageFrame f = MessageFrame::WithSeat(20, 4);
  EXPECT_EQ(f.SeatBit(), 4);
  f.SetU64LE(96, 1500);
  EXPECT_EQ(f.AmountLE(96), 1500.0);
  f.SetU64LE(96, (uint64_t{1} << 53) - 1);
  EXPECT_EQ(f.AmountLE(96), 9007199254740991.0);
  f.SetU64LE(96, ~uint64_t{0});  // unsigned: never negative
  // 2^64 - 1 has no exact double, so it rounds up to 2^64.
  EXPECT_EQ(f.AmountLE(96), 18446744073709551616.0);
}

TEST(MessageFrame, AccessOutsideTheFrameRaises) {
  MessageFrame f;
  EXPECT_THROW(f[272], RunTimeError);
  // A four-byte read at 269 would reach byte 272, one past the last byte. At 268 it ends exactly
  // on 271.
  EXPECT_THROW(f.U32LE(269), RunTimeError);
  EXPECT_THROW(f.AmountLE(265), RunTimeError);
  EXPECT_THROW(f.Text(260, 13), RunTimeError);
  EXPECT_NO_THROW(f.U32LE(268));
}

TEST(MessageFrame, TextFieldsEndAtZeroOrWidth) {
  MessageFrame f;
  f.SetText(16, 8, "abcdefghij");
  EXPECT_EQ(f.Text(16, 8), "abcdefgh");
  EXPECT_EQ(f[24], 0);
  f.SetText(16, 8, "ab");
  EXPECT_EQ(f.Text(16, 8), "ab");
  EXPECT_EQ(f[18], 0);
}

TEST(MessageFrame, DescribeNeverShowsContents) {
  MessageFrame f = MessageFrame::WithMsgNo(18);
  f.SetText(32, 8, "secret");
  EXPECT_EQ(DescribeFrame(f), "frame 18 (272 bytes)");
}

TEST(FrameAssembler, CutsSplitAndJoinedArrivals) {
  // The stream holds two frames and 10 extra bytes. The first 100 bytes make no frame, the rest
  // completes both, and the last 10 bytes wait for a later feed.
  std::vector<uint8_t> stream(kFrameSize * 2 + 10);
  stream[3] = 1;
  stream[kFrameSize + 3] = 2;
  FrameAssembler a;
  std::vector<int> got;
  auto on = [&](const MessageFrame& f) { got.push_back(f.MsgNo()); };
  a.Feed(stream.data(), 100, on);
  EXPECT_TRUE(got.empty());
  a.Feed(stream.data() + 100, stream.size() - 100, on);
  EXPECT_EQ(got, (std::vector<int>{1, 2}));
  EXPECT_EQ(a.Pending(), 10u);
}
