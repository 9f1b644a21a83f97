// main() of every test program: a headless QApplication, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>

#if defined(__SANITIZE_ADDRESS__)
// In the sanitizer build: Qt keeps memory until the process ends, and the web
// engine's own code deletes some objects through a base of another size.
// Neither is ours; both would stop every test program.
extern "C" const char* __asan_default_options() { return "detect_leaks=0:new_delete_type_mismatch=0"; }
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
