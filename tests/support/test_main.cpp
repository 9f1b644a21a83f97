// main() of every test program: a headless QApplication, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build the leak report stays on; what the system's
// libraries keep until the process ends is named in the suppressions file.
extern "C" const char* __lsan_default_options() { return "suppressions=" TABLECLIENT_LEAK_SUPPRESSIONS; }
// The web engine (Qt 6.4) deletes objects of its own through a base of another
// size when a page closes; that would stop the web pane's tests, and it is
// not ours to mend.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
#endif

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Chromium's sandbox cannot run as root, as tests in CI do.
  if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("TABLECLIENT_BUILD_DIR"))
    qputenv("TABLECLIENT_BUILD_DIR", TABLECLIENT_BUILD_DIR);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
