#pragma once
// The operator's web site: the welcome line names it and the rules button
// opens its rules page.
#include <QString>

namespace services {

// The site the build names (the CMake cache variable
// TABLECLIENT_OPERATOR_SITE), empty unless configured. A variable rather
// than the build's constant so that a test can give a site.
extern QString operatorSite;

}  // namespace services
