#include "startup/login_frame.h"

#include <algorithm>

#include "shared/gbk.h"
#include "shared/messages.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"

namespace startup {

using namespace shared;

namespace {

// Each character as its one-byte code.
std::string SingleByteText(const QString& text) {
  std::string bytes;
  for (const QChar c : text) {
    const std::string code = Utf8ToGbk(QString(c).toStdString());
    if (code.size() != 1) Raise(ErrorNumber::InvalidCall, "a double-byte character in the login");
    bytes += code;
  }
  return bytes;
}

}  // namespace

void BuildLoginFrame(const QString& account, const QString& loginKey) {
  LoginFields fields{.account = SingleByteText(account), .loginKey = SingleByteText(loginKey)};
  g_abyLoginFrame = BuildLogin(fields);                            // raises for a byte beyond 271
  std::fill(fields.loginKey.begin(), fields.loginKey.end(), ' ');  // the key lives on only in the frame
}

}  // namespace startup
