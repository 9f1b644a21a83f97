// main() of the window-manager tests: a private X display at the screen size
// that --screen=WIDTHxHEIGHT names (1280x1024 without it) with openbox on it,
// the QApplication on that display through the xcb platform, then GoogleTest.
// Without Xvfb or openbox the tests skip (outside CI) or fail.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <vector>

#include "support/private_display.h"
#include "wm/table_on_screen.h"

namespace {

QSize ScreenArgument(const char* arg) {
  const QStringList parts = QString::fromLatin1(arg).split(QLatin1Char('x'));
  if (parts.size() != 2) return {};
  return {parts[0].toInt(), parts[1].toInt()};
}

}  // namespace

int main(int argc, char** argv) {
  QSize screen(1280, 1024);
  bool listing = false;
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--screen=", 9) == 0) {
      screen = ScreenArgument(argv[i] + 9);
      continue;
    }
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) listing = true;
    args.push_back(argv[i]);
  }
  args.push_back(nullptr);
  int count = static_cast<int>(args.size()) - 1;

  testsupport::PrivateDisplay display;
  wmtest::DisplayState& state = wmtest::CurrentDisplay();
  if (!screen.isValid()) {
    state.problem = QStringLiteral("--screen wants WIDTHxHEIGHT");
  } else if (!listing) {
    state.up = display.Start(screen);
    state.missing = display.Missing();
    state.problem = display.Problem();
  }
  if (state.up) {
    qputenv("DISPLAY", display.Name().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the tests then skip or fail
  }
  // Chromium's sandbox cannot run as root, as tests in CI do.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("TABLECLIENT_BUILD_DIR"))
    qputenv("TABLECLIENT_BUILD_DIR", TABLECLIENT_BUILD_DIR);

  int result = 0;
  {
    QApplication app(count, args.data());
    ::testing::InitGoogleTest(&count, args.data());
    result = RUN_ALL_TESTS();
  }
  display.Stop();
  return result;
}
