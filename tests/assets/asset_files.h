#pragma once
// Where the tests find the inventory and what the build made from it.
#include <QString>
#include <QVector>

#include "assets/lib/inventory.h"

namespace assets_test {

// The inventory, read once; the compiled-in pictures are registered first.
const assets::Inventory& TheInventory();

// The build folder's program folder (build/bin) and common folder (build/common).
QString ProgramDir();
QString CommonDir();

// The numbers of a list of GIF numbers (as the picture-number tables hold
// them; 0 for an empty entry, skipped) that the inventory does not hold.
QVector<int> NumbersMissingFromInventory(const QVector<int>& numbers);

}  // namespace assets_test
