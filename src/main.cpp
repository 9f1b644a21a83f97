// The table client: started by the lobby with its command line.
#include <QApplication>
#include <QWidget>

#include "assets/assets.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  InitAssets();
  QWidget window;
  window.setWindowTitle(QStringLiteral("鹤汀纸牌社"));
  window.resize(1040, 796);
  window.show();
  return app.exec();
}
