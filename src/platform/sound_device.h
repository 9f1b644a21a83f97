#pragma once
// The sound device: buffers loaded from WAV files, played once or looping,
// with a volume in hundredths of a decibel (0 full, -800 is 8 dB quieter).
// Sound never reports an error to its callers: a failure plays nothing.
#include <QString>
#include <memory>

namespace platform {

class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  virtual void Play(bool looping) = 0;
  virtual void Stop() = 0;
  virtual void SetCurrentPosition(int position) = 0;
  virtual void SetVolume(int hundredthsDb) = 0;
};

class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // Opens the default output; false when there is none.
  virtual bool Open() = 0;
  // A buffer holding the file; null when the device is not open or the file
  // is missing or no WAV file.
  virtual std::unique_ptr<SoundBuffer> CreateBuffer(const QString& path) = 0;
};

// Gain factor of a volume in hundredths of a decibel: 10^(v/2000).
double GainOf(int hundredthsDb);
// Whether a file starts like a RIFF WAVE file.
bool LooksLikeWav(const QString& path);

}  // namespace platform
