#pragma once
// All sound of the client: WAV files on one main buffer (background music
// and most effects) and four effect channels. A sound started on the main
// buffer ends the one playing there; one started on a channel ends only that
// channel's previous sound. Nothing starts while the table window is
// minimised. Sound never reports an error: a missing device, file or channel
// plays nothing. The option switches are the callers' business.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/sound_device.h"

namespace table_window {

class MainFormWindow;

// The sound objects of the table window. Members go in reverse order, so the
// buffers go before the device that made them.
struct SoundObjects {
  std::unique_ptr<platform::SoundDevice> device;
  bool deviceOpen = false;                                         // the device was created
  std::unique_ptr<platform::SoundBuffer> mainBuffer;               // the sound last started by PlaySoundFile
  std::array<std::unique_ptr<platform::SoundBuffer>, 4> channels;  // the sound last started on each channel
};

constexpr int32_t kFullVolume = 3000;          // SetSoundVolume's full volume
constexpr int kChannelVolumeCdB = -800;        // channels 0..2 [1/100 dB]
constexpr int kQuietChannelVolumeCdB = -1200;  // channel 3 [1/100 dB]

// Sets the sound folders and music files from the program folder.
void InitSoundPaths();
// Opens the sound device of frm; a failure leaves every later playback silent.
void InitDirectSound(MainFormWindow& frm);
// Plays path on the main buffer, once or looping. The third argument is not
// read. Callers follow it with SetSoundVolume(kFullVolume).
void PlaySoundFile(const QString& path, bool looping, int unused = 0);
// Stops the main buffer and rewinds it.
void StopSound();
// volume [0, 3000]: the main buffer plays at volume - 3000 [1/100 dB]; any
// other value changes nothing.
void SetSoundVolume(int32_t volume);
// Plays path once on effect channel 0..3; any other channel plays nothing.
void PlaySoundOnChannel(const QString& path, int channel);
void PlaySoundOnChannel2(const QString& path, int channel);
// No music segment is ever created, so there is nothing to stop.
void StopMidiMusic();

}  // namespace table_window
