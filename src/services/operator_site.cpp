/*
 * Holds the site from the build define, or an empty string when the define is not set.
 */
#include "services/operator_site.h"

#ifndef TABLECLIENT_OPERATOR_SITE
#define TABLECLIENT_OPERATOR_SITE ""
#endif

namespace services {

QString operatorSite = QString::fromUtf8(TABLECLIENT_OPERATOR_SITE);

}  // namespace services
