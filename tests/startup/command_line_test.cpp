/*
 * Tests ParseCommandLine, which splits a '$'-separated start-up line into the fields it returns
 * and the shared table state it writes, raising RunTimeError on a bad number, port or length. It
 * also tests LocationFontSize, which picks a smaller font for long captions and for a reduced
 * scale.
 */
#include "startup/command_line.h"

#include <gtest/gtest.h>

#include "shared/run_time_error.h"
#include "support/table_test.h"

using namespace startup;
using namespace shared;

namespace {
class CommandLineTest : public testsupport::TableTest {};
}  // namespace

TEST_F(CommandLineTest, DirectLineFillsTheSharedState) {
  // Outer spaces are dropped. The fields, in order, are account, key, server host and port,
  // location, connect mode, proxy host and port, proxy user and password, hosted flag, lobby
  // title, hosted caption and two more numbers: 15 in all.
  const auto f =
      ParseCommandLine("  zhang$secret$10.0.0.5$8000$一号房间$0$proxy$1080$pu$pp$0$其他大厅$标题$3$7$  ");
  EXPECT_FALSE(f.empty);
  EXPECT_EQ(f.fieldsTaken, 15);
  EXPECT_FALSE(g_bSpectator);
  EXPECT_EQ(g_atSeatHand[0].account, "zhang");
  EXPECT_EQ(g_sItemAccount, "zhang");
  EXPECT_EQ(f.loginKey, "secret");
  EXPECT_EQ(g_tServerEndpoint.host, "10.0.0.5");
  EXPECT_EQ(g_tServerEndpoint.port, 8000);
  EXPECT_EQ(f.location, QStringLiteral("一号房间"));
  EXPECT_EQ(g_nConnectMode, 0);
  EXPECT_EQ(g_tProxyEndpoint.host, "proxy");
  EXPECT_EQ(g_tProxyEndpoint.port, 1080);
  EXPECT_EQ(g_tProxyCredentials.user, "pu");
  EXPECT_EQ(g_tProxyCredentials.passwordLength, 2);
  EXPECT_FALSE(g_bHostedMode);
  EXPECT_EQ(g_sLobbyTitle, QStringLiteral("其他大厅"));
  EXPECT_EQ(g_sHostedCaption, QStringLiteral("标题"));
  EXPECT_EQ(g_nReserved14, 3);
  EXPECT_EQ(g_nItemParam, 7);
}

TEST_F(CommandLineTest, FieldsEndWithTheLastDollar) {
  // The trailing '$' ends the sixth field and opens no seventh, so 6 fields are taken and the
  // later fields stay empty.
  const auto f = ParseCommandLine("a$k$h$8000$room$0$");
  EXPECT_EQ(f.fieldsTaken, 6);
  EXPECT_EQ(g_nConnectMode, 0);
  EXPECT_TRUE(g_tProxyEndpoint.host.isEmpty());
  EXPECT_TRUE(g_sLobbyTitle.isEmpty());  // the start-up puts the default title in
}

TEST_F(CommandLineTest, SpectatorLineKeepsItsValue) {
  // Text after the last '$' is read as a spectator's seat value rather than as a connect mode, and
  // only the 5 fields ended by '$' count as taken.
  const auto f = ParseCommandLine("a$k$h$8000$room$12");
  EXPECT_TRUE(g_bSpectator);
  EXPECT_EQ(f.fieldsTaken, 5);
  EXPECT_DOUBLE_EQ(g_atUserInfo[0].seatValue, 12);
  EXPECT_EQ(g_nConnectMode, 0);
}

TEST_F(CommandLineTest, HostedModeOnlyForExactlyOne) {
  // The hosted field counts only when its number is exactly 1, so " 1.0 " qualifies and 2 does
  // not. ResetTableState between calls clears the flag the previous line set.
  ParseCommandLine("a$k$h$1$r$0$$0$$$1$hall$cap$");
  EXPECT_TRUE(g_bHostedMode);
  EXPECT_EQ(g_sLobbyTitle, "hall");
  ResetTableState();
  ParseCommandLine("a$k$h$1$r$0$$0$$$ 1.0 $hall$cap$");
  EXPECT_TRUE(g_bHostedMode);
  ResetTableState();
  ParseCommandLine("a$k$h$1$r$0$$0$$$2$hall$cap$");
  EXPECT_FALSE(g_bHostedMode);
}

TEST_F(CommandLineTest, EmptyLineIsReportedNotParsed) {
  EXPECT_TRUE(ParseCommandLine("").empty);
  EXPECT_TRUE(ParseCommandLine("    ").empty);
}

TEST_F(CommandLineTest, PortsAreOneTo65535) {
  ParseCommandLine("a$k$h$65535$r$");
  EXPECT_EQ(g_tServerEndpoint.port, 65535);
  ParseCommandLine("a$k$h$40000$r$");
  EXPECT_EQ(g_tServerEndpoint.port, 40000);
  // A direct line may leave the unused proxy port at 0.
  ParseCommandLine("a$k$h$8000$r$0$$0$");
  EXPECT_EQ(g_tProxyEndpoint.port, 0);
}

TEST_F(CommandLineTest, BadFieldsRaiseARunTimeError) {
  const char* bad[] = {
      "a$k$h$port$r$",   // port no number
      "a$k$h$0$r$",      // port 0
      "a$k$h$65536$r$",  // port too large
      "a$k$h$-1$r$",
      "a$k$h$8000$r$x$",      // mode no number
      "a$k$h$8000$r$5$p$0$",  // SOCKS5 needs a proxy port
      "a$k$h$8000$r$0$p$99999$",
      "a$k$h$8000$r$0$p$1$u$p$0$t$c$99999$",  // reserved field overflows 16 bits
      "a$k$h$8000$r$x",                       // spectator value no number
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    ResetTableState();
    EXPECT_THROW(ParseCommandLine(line), RunTimeError);
  }
  // A proxy user of 256 characters raises, while 255 is accepted and its length is kept as 255.
  const QString longUser(256, QLatin1Char('u'));
  EXPECT_THROW(ParseCommandLine("a$k$h$8000$r$5$p$1080$" + longUser + "$pw$"), RunTimeError);
  const QString maxUser(255, QLatin1Char('u'));
  EXPECT_NO_THROW(ParseCommandLine("a$k$h$8000$r$5$p$1080$" + maxUser + "$pw$"));
  EXPECT_EQ(g_tProxyCredentials.userLength, 255);
}

// Twelve characters at size 12 drop to 10 while ten characters keep 12. The 0.78125 scale lowers
// each result further, to 8 and to 10.
TEST(LocationFontSize, ShrinksLongCaptionsAndTheReducedTable) {
  EXPECT_EQ(LocationFontSize(QString(12, 'x'), 12, 1.0f), 10);
  EXPECT_EQ(LocationFontSize(QString(12, 'x'), 12, 0.78125f), 8);
  EXPECT_EQ(LocationFontSize(QString(10, 'x'), 12, 1.0f), 12);
  EXPECT_EQ(LocationFontSize(QString(10, 'x'), 12, 0.78125f), 10);
}
