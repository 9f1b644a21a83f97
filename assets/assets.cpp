/*
 * A function-local static runs Q_INIT_RESOURCE on the first call only, so later calls do nothing.
 */
#include "assets/assets.h"

#include <QtCore/qglobal.h>

void InitAssets() {
  static const bool done = [] {
    Q_INIT_RESOURCE(tc_assets_pictures);
    return true;
  }();
  (void)done;
}
