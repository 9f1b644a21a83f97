#pragma once
// Where the tests find the inventory and what the build made from it.
#include <QString>

#include "assets/lib/inventory.h"

namespace assets_test {

// The inventory, read once; the compiled-in pictures are registered first.
const assets::Inventory& TheInventory();

// The build folder's program folder (build/bin) and common folder (build/common).
QString ProgramDir();
QString CommonDir();

}  // namespace assets_test
