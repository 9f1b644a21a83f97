#include "startup/login_frame.h"

#include "shared/gbk.h"
#include "shared/messages.h"
#include "shared/run_time_error.h"
#include "shared/table_state.h"

namespace startup {

using namespace shared;

namespace {

constexpr size_t kAccountOffset = 16;
constexpr size_t kKeyOffset = 32;

// Writes each character as its one-byte code from offset on.
void WriteSingleByteText(MessageFrame& frame, size_t offset, const QString& text) {
  for (const QChar c : text) {
    const std::string code = Utf8ToGbk(QString(c).toStdString());
    if (code.size() != 1) Raise(ErrorNumber::InvalidCall, "a double-byte character in the login");
    frame.At(offset++) = static_cast<uint8_t>(code[0]);  // raises beyond byte 271
  }
}

}  // namespace

void BuildLoginFrame(const QString& account, const QString& loginKey) {
  MessageFrame& f = g_abyLoginFrame;
  f[2] = 0;
  f[3] = MsgLogin;
  f[14] = 1;
  WriteSingleByteText(f, kAccountOffset, account);
  WriteSingleByteText(f, kKeyOffset, loginKey);
}

}  // namespace startup
