#pragma once
// The one run-time error of the client. Checks raise it where the original
// program would have hit a run-time error (a number that does not convert, an
// index out of range, a bad value from outside); the guard of the procedure
// that owns the outcome catches it. Header-only and Qt-free, so the rules and
// the GIF core can use it too.
#include <stdexcept>
#include <string>

namespace shared {

// Error numbers as the original run time numbered them, for messages and tests.
enum class ErrorNumber : int {
  InvalidCall = 5,
  Overflow = 6,
  SubscriptOutOfRange = 9,
  TypeMismatch = 13,
  ObjectMissing = 91,
  BadValueFromOutside = 1000,
};

class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(ErrorNumber number, const std::string& what) : std::runtime_error(what), m_number(number) {}
  ErrorNumber Number() const { return m_number; }

 private:
  ErrorNumber m_number;
};

[[noreturn]] inline void Raise(ErrorNumber number, const std::string& what) {
  throw RunTimeError(number, what);
}

// Raises SubscriptOutOfRange unless lo <= index <= hi.
inline void CheckIndex(long long index, long long lo, long long hi, const char* what) {
  if (index < lo || index > hi)
    Raise(ErrorNumber::SubscriptOutOfRange, std::string(what) + " index " + std::to_string(index) +
                                                " outside " + std::to_string(lo) + ".." + std::to_string(hi));
}

// Runs step; a run-time error in it skips that step only, so the procedure
// that calls it goes on with its next step.
template <typename Step>
void SkipOnError(Step&& step) {
  try {
    step();
  } catch (const RunTimeError&) {
  }
}

}  // namespace shared
