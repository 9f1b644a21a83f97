#include "startup/login_frame.h"

#include <gtest/gtest.h>

#include "shared/run_time_error.h"
#include "support/table_test.h"

using namespace startup;
using namespace shared;

namespace {
class LoginFrameTest : public testsupport::TableTest {};
}  // namespace

TEST_F(LoginFrameTest, HoldsNumberFlagAccountAndKey) {
  BuildLoginFrame("zhang", "k3y");
  const MessageFrame& f = g_abyLoginFrame;
  EXPECT_EQ(f[3], 18);
  EXPECT_EQ(f[14], 1);
  EXPECT_EQ(f.Text(16, 16), "zhang");
  EXPECT_EQ(f.Text(32, 16), "k3y");
  EXPECT_EQ(f[6], 0);
  EXPECT_EQ(f.U32BE(8), 0u);
  MessageFrame want = MessageFrame::WithMsgNo(18);
  want[14] = 1;
  want.SetText(16, 5, "zhang");
  want.SetText(32, 3, "k3y");
  EXPECT_EQ(f, want);  // nothing else is set
}

TEST_F(LoginFrameTest, ALongAccountRunsIntoTheKey) {
  BuildLoginFrame("abcdefghijklmnopqrst", "KEY");
  EXPECT_EQ(g_abyLoginFrame.Text(16, 16), "abcdefghijklmnop");
  EXPECT_EQ(g_abyLoginFrame.Text(32, 8), "KEYt");  // account byte 20 survives after the key
}

TEST_F(LoginFrameTest, DoubleByteCharactersAndOverlongTextRaise) {
  EXPECT_THROW(BuildLoginFrame(QStringLiteral("张三"), "k"), RunTimeError);
  EXPECT_THROW(BuildLoginFrame("a", QString(241, 'k')), RunTimeError);  // byte 272
  EXPECT_NO_THROW(BuildLoginFrame("a", QString(240, 'k')));             // ends at byte 271
}
