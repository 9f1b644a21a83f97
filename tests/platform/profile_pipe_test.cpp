// A named pipe in an INI file's place (whose other end no one ever opens)
// reads and writes as a folder there does, and no call waits on it.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

#include "platform/profile.h"
#include "platform/regular_file.h"
#include "support/named_pipe.h"

namespace fs = std::filesystem;
using platform::GetPrivateProfileString;
using platform::ProfileWriteBatch;
using platform::WritePrivateProfileString;
using testsupport::MakeNamedPipe;
using testsupport::ReturnsWithoutWaitingOn;

namespace {

class ProfilePipe : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name = "player1_dialect.ini") const {
    return fs::path(m_dir.path().toStdString()) / name;
  }

  std::string Get(const std::string& section, const std::string& key, const fs::path& file) const {
    char buffer[64];
    const size_t n = GetPrivateProfileString(section, key, "<default>", buffer, sizeof buffer, file);
    return std::string(buffer, n);
  }

  // Never waits: a pipe left in the file's place reads as no file.
  std::optional<std::string> Contents(const fs::path& file) const {
    std::string bytes;
    mode_t mode = 0;
    if (platform::ReadWholeFile(file, bytes, mode) != platform::FileRead::Read) return std::nullopt;
    return bytes;
  }

  QTemporaryDir m_dir;
};

}  // namespace

TEST_F(ProfilePipe, ReadsTheDefaultAndRefusesEveryWrite) {
  const fs::path pipe = Path();
  ASSERT_TRUE(MakeNamedPipe(pipe));
  fs::create_directory(Path("folder.ini"));
  const struct {
    const char* what;
    std::function<void(const fs::path& file)> call;
  } cases[] = {
      {"read", [&](const fs::path& file) { EXPECT_EQ(Get("default", "num", file), "<default>"); }},
      {"write a value",
       [](const fs::path& file) { EXPECT_FALSE(WritePrivateProfileString("default", "num", "2", file)); }},
      {"delete a key",
       [](const fs::path& file) {
         EXPECT_FALSE(WritePrivateProfileString("default", "num", std::nullopt, file));
       }},
      {"delete a section",
       [](const fs::path& file) {
         EXPECT_FALSE(WritePrivateProfileString("default", std::nullopt, std::nullopt, file));
       }},
      {"a write batch",
       [&](const fs::path& file) {
         const ProfileWriteBatch batch(file);
         EXPECT_FALSE(WritePrivateProfileString("juNum:1", "name( 0 )", "x", file));
         EXPECT_EQ(Get("juNum:1", "name( 0 )", file), "<default>");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(ReturnsWithoutWaitingOn({pipe}, [&] { c.call(pipe); }));
    EXPECT_TRUE(fs::is_fifo(pipe));
    c.call(Path("folder.ini"));  // the same answers
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path().toStdString()), fs::directory_iterator()), 2);
}

// A pipe that takes the file's place while a batch gathers its writes: the
// batch's end neither waits on it nor loses the writes, which land as the
// whole file the batch read, as for any file changed meanwhile.
TEST_F(ProfilePipe, ABatchWhoseFileBecomesAPipeStillEndsAndKeepsItsWrites) {
  const std::string before = "[a]\r\nk=1\r\n";
  std::ofstream(Path("want.vk"), std::ios::binary) << before;
  ASSERT_TRUE(WritePrivateProfileString("juNum:1", "count( 0 )", "3", Path("want.vk")));
  std::ofstream(Path("info.vk"), std::ios::binary) << before;
  std::optional<ProfileWriteBatch> batch(std::in_place, Path("info.vk"));
  EXPECT_TRUE(WritePrivateProfileString("juNum:1", "count( 0 )", "3", Path("info.vk")));
  fs::remove(Path("info.vk"));
  ASSERT_TRUE(MakeNamedPipe(Path("info.vk")));
  EXPECT_TRUE(ReturnsWithoutWaitingOn({Path("info.vk")}, [&] { batch.reset(); }));
  EXPECT_TRUE(fs::is_regular_file(Path("info.vk"))) << "the batch's end left the pipe in the file's place";
  EXPECT_EQ(Contents(Path("info.vk")), Contents(Path("want.vk")));
}
