/*
 * Turns each PluginFailure kind into a short phrase for the log; a value outside the enumeration
 * falls through the switch and gives "?".
 */
#include "items/abi/plugin_failure.h"

namespace items {

const char* PluginFailureName(PluginFailure failure) {
  switch (failure) {
    case PluginFailure::Reported:
      return "reported a failure";
    case PluginFailure::OutOfRange:
      return "value out of range";
    case PluginFailure::NotUtf8:
      return "text not UTF-8";
    case PluginFailure::PictureTooLarge:
      return "picture too large";
    case PluginFailure::Threw:
      return "threw an exception";
  }
  return "?";
}

}  // namespace items
