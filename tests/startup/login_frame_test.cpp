/*
 * Checks BuildLoginFrame, which writes an account and a login key into g_abyLoginFrame one byte
 * per character. Each expected frame comes from BuildLogin, so the two builders must agree. Text
 * needing two bytes per character, or text running past the frame's byte 271, raises RunTimeError.
 */
#include "startup/login_frame.h"

#include <gtest/gtest.h>

#include "shared/messages.h"
#include "shared/run_time_error.h"
#include "support/table_test.h"

using namespace startup;
using namespace shared;

namespace {
class LoginFrameTest : public testsupport::TableTest {};
}  // namespace

TEST_F(LoginFrameTest, HoldsTheAccountAndKeyAsSingleBytes) {
  BuildLoginFrame("zhang", "k3y");
  EXPECT_EQ(g_abyLoginFrame, BuildLogin({.account = "zhang", .loginKey = "k3y"}));
  // A twenty-character account is still written byte for byte, even where it reaches the key's
  // bytes.
  BuildLoginFrame("abcdefghijklmnopqrst", "KEY");  // runs into the key
  EXPECT_EQ(g_abyLoginFrame, BuildLogin({.account = "abcdefghijklmnopqrst", .loginKey = "KEY"}));
}

TEST_F(LoginFrameTest, DoubleByteCharactersAndOverlongTextRaise) {
  EXPECT_THROW(BuildLoginFrame(QStringLiteral("张三"), "k"), RunTimeError);
  EXPECT_THROW(BuildLoginFrame("a", QString(241, 'k')), RunTimeError);  // byte 272
  EXPECT_NO_THROW(BuildLoginFrame("a", QString(240, 'k')));             // ends at byte 271
}
