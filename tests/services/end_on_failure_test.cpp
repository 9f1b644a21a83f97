/*
 * Checks that EndOnFailure ends the program by throwing platform::ProgramEnded and leaves the host
 * ended with a failed status. When the lobby window is present, it also receives a single
 * SC_RESTORE command.
 */
#include "services/end_on_failure.h"

#include <gtest/gtest.h>

#include "platform/guard.h"
#include "support/table_test.h"

using namespace shared;

namespace {
class EndOnFailureTest : public testsupport::TableTest {};
}  // namespace

TEST_F(EndOnFailureTest, RestoresTheLobbyAndEndsAsAFailure) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  EXPECT_THROW(services::EndOnFailure("test"), platform::ProgramEnded);
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
  EXPECT_EQ(lobby.SysCommands(), (std::vector<int32_t>{platform::SC_RESTORE}));
}

TEST_F(EndOnFailureTest, WithTheLobbyGoneStillEndsAsAFailure) {
  g_sLobbyTitle = QStringLiteral("蔚可山庄");
  // With no lobby window left, the end must still come as a failure, with no restore to send.
  lobby.windows.clear();
  EXPECT_THROW(services::EndOnFailure("test"), platform::ProgramEnded);
  EXPECT_TRUE(host.ended);
  EXPECT_EQ(host.endStatus, platform::ExitStatus::Failed);
}
