/*
 * Tests how a private runtime folder is chosen: the XDG folder when it is a real folder owned by
 * the user with mode exactly 0700, otherwise a per-user folder inside a temporary folder,
 * otherwise none with a message saying why. Each entry of kCases builds its folders in a fresh
 * temporary folder that holds a sticky, world-writable "tmp" subfolder. The loop then calls
 * ChooseRuntimeFolder with that case's XDG path and checks the outcome named by Chosen. The last
 * test steers RuntimeFolder through the environment and expects the program to exit with code 1
 * when no folder will do.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/runtime_folder.h"

using namespace platform;

namespace {

constexpr uid_t kAnotherUser = 65534;  // "nobody"

bool MakeFolder(const QString& path, mode_t mode) {
  const QByteArray name = QFile::encodeName(path);
  // mkdir's mode is reduced by the umask, so chmod then sets the exact bits asked for, sticky bit
  // included, as in 01777.
  return ::mkdir(name.constData(), 0700) == 0 && ::chmod(name.constData(), mode) == 0;
}
bool MakeLink(const QString& target, const QString& path) {
  return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData()) == 0;
}
bool MakeFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly);
}
// Only the superuser can give a folder away; elsewhere the case is skipped.
bool GiveAway(const QString& path) {
  // With && the chown is never tried by an ordinary user, so the case's prepare returns false.
  return ::geteuid() == 0 && ::chown(QFile::encodeName(path).constData(), kAnotherUser, kAnotherUser) == 0;
}
mode_t ModeOf(const QString& path) {
  struct stat st {};
  // lstat reports a symbolic link's own mode rather than its target's. The 07777 mask keeps the
  // permission and sticky bits and drops the file type, and a missing path gives 0.
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
 public:
  // Whether the variable is set is kept apart from its value, so an unset variable is unset again
  // rather than restored as empty.
  explicit SavedVariable(const char* name)
      : m_name(name), m_set(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
  ~SavedVariable() {
    if (m_set)
      qputenv(m_name, m_value);
    else
      qunsetenv(m_name);
  }

 private:
  const char* m_name;
  bool m_set;
  QByteArray m_value;
};

// The outcome a case expects: the XDG folder itself, the fallback folder in the temporary folder,
// or none, in which case the problem text is checked.
enum class Chosen { Xdg, Own, None };

// Each case prepares the folders in base; xdg is what XDG_RUNTIME_DIR holds
// ("" = unset) and own is the fallback's place in the temporary folder.
struct Case {
  const char* name;
  std::function<bool(const QString& base, QString& xdg, const QString& own)> prepare;
  Chosen chosen;
  const char* problem;  // part of the message when none is chosen
};

const Case kCases[] = {
    {"XDG_RUNTIME_DIR owned with mode 0700",
     [](const QString& base, QString& xdg, const QString&) {
       xdg = base + "/xdg";
       return MakeFolder(xdg, 0700);
     },
     Chosen::Xdg, ""},
    {"XDG_RUNTIME_DIR with mode 0755",
     [](const QString& base, QString& xdg, const QString&) {
       xdg = base + "/xdg";
       return MakeFolder(xdg, 0755);
     },
     Chosen::Own, ""},
    {"XDG_RUNTIME_DIR with mode 0701",
     [](const QString& base, QString& xdg, const QString&) {
       xdg = base + "/xdg";
       return MakeFolder(xdg, 0701);
     },
     Chosen::Own, ""},
    {"XDG_RUNTIME_DIR a symbolic link to a private folder",
     [](const QString& base, QString& xdg, const QString&) {
       xdg = base + "/xdg";
       // Even a link to a proper 0700 folder is refused, so the fallback is expected.
       return MakeFolder(base + "/real", 0700) && MakeLink(base + "/real", xdg);
     },
     Chosen::Own, ""},
    {"XDG_RUNTIME_DIR of another user",
     [](const QString& base, QString& xdg, const QString&) {
       xdg = base + "/xdg";
       return MakeFolder(xdg, 0700) && GiveAway(xdg);
     },
     Chosen::Own, ""},
    {"XDG_RUNTIME_DIR a file",
     [](const QString& base, QString& xdg, const QString&) {
       xdg = base + "/xdg";
       return MakeFile(xdg);
     },
     Chosen::Own, ""},
    {"XDG_RUNTIME_DIR missing",
     [](const QString& base, QString& xdg, const QString&) {
       // Names a path that is never created.
       xdg = base + "/none";
       return true;
     },
     Chosen::Own, ""},
    {"XDG_RUNTIME_DIR relative",
     [](const QString&, QString& xdg, const QString&) {
       // Not an absolute path, so it is passed over.
       xdg = "relative";
       return true;
     },
     Chosen::Own, ""},
    {"XDG_RUNTIME_DIR unset, own folder made", [](const QString&, QString&, const QString&) { return true; },
     Chosen::Own, ""},
    {"own folder there already",
     [](const QString&, QString&, const QString& own) { return MakeFolder(own, 0700); }, Chosen::Own, ""},
    {"own folder with mode 0755",
     [](const QString&, QString&, const QString& own) { return MakeFolder(own, 0755); }, Chosen::None,
     "has mode 0755, not 0700"},
    {"own folder a symbolic link",
     [](const QString& base, QString&, const QString& own) {
       return MakeFolder(base + "/real", 0700) && MakeLink(base + "/real", own);
     },
     Chosen::None, "is a symbolic link"},
    {"own folder of another user",
     [](const QString&, QString&, const QString& own) { return MakeFolder(own, 0700) && GiveAway(own); },
     Chosen::None, "belongs to another user"},
    {"own folder a file", [](const QString&, QString&, const QString& own) { return MakeFile(own); },
     Chosen::None, "is not a folder"},
};

}  // namespace

TEST(RuntimeFolder, IsAPrivateXdgFolderElseAPrivateFolderInTheTemporaryFolderElseNone) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    const QString temp = base.path() + "/tmp";
    // Mode 01777, like a system temporary folder: anyone may make entries in it, and the sticky
    // bit is set.
    ASSERT_TRUE(MakeFolder(temp, 01777));
    // The fallback name is built from the effective user id, e.g. uid 1000 gives temp +
    // "/tableclient-1000".
    const QString own = temp + "/tableclient-" + QString::number(::geteuid());
    QString xdg;
    if (!c.prepare(base.path(), xdg, own)) {
      // Only the superuser can give a folder to another user; others skip those cases.
      EXPECT_NE(::geteuid(), 0u) << "could not prepare the case";
      continue;
    }
    const RuntimeFolderChoice choice = ChooseRuntimeFolder(xdg, temp);
    // For Own, the folder must end with mode 0700 whether it was made or found, and must pass
    // PrivateFolderProblem. For None, the problem must hold the fallback path, a space and the
    // case's text, e.g. "…/tableclient-1000 has mode 0755, not 0700".
    switch (c.chosen) {
      case Chosen::Xdg:
        EXPECT_EQ(choice.folder.toStdString(), xdg.toStdString());
        break;
      case Chosen::Own:
        EXPECT_EQ(choice.folder.toStdString(), own.toStdString());
        EXPECT_EQ(ModeOf(own), 0700u);
        EXPECT_TRUE(PrivateFolderProblem(own).isEmpty());
        break;
      case Chosen::None:
        EXPECT_TRUE(choice.folder.isEmpty()) << choice.folder.toStdString();
        EXPECT_TRUE(choice.problem.contains(own + " " + c.problem)) << choice.problem.toStdString();
        break;
    }
  }
}

TEST(RuntimeFolder, NoneWhereTheTemporaryFolderCannotTakeOne) {
  QTemporaryDir base;
  // No XDG folder, and the temporary folder does not exist, so the fallback cannot be made beneath
  // it.
  const RuntimeFolderChoice choice = ChooseRuntimeFolder(QString(), base.path() + "/none");
  EXPECT_TRUE(choice.folder.isEmpty());
  EXPECT_TRUE(choice.problem.contains("cannot create")) << choice.problem.toStdString();
}

TEST(RuntimeFolderDeathTest, WithoutOneTheProgramEndsWithAMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
  QTemporaryDir base;
  const QString own = base.path() + "/tableclient-" + QString::number(::geteuid());
  // A fallback folder with the wrong mode waits in what TMPDIR will name, and XDG_RUNTIME_DIR is
  // unset, so no folder qualifies.
  ASSERT_TRUE(MakeFolder(own, 0755));
  // Both variables are saved before they are changed, so the destructors restore them when the
  // test ends.
  const SavedVariable xdg("XDG_RUNTIME_DIR"), temp("TMPDIR");
  qunsetenv("XDG_RUNTIME_DIR");
  qputenv("TMPDIR", QFile::encodeName(base.path()));
  // The regex must match the child's standard error: the message begins with "No private runtime
  // folder" and names mode 0755 later on.
  EXPECT_EXIT(RuntimeFolder(), ::testing::ExitedWithCode(1), "No private runtime folder.*mode 0755");
}
