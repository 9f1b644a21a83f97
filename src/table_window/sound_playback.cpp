/*
 * Plays the client's WAV files through the SoundObjects that MainForm holds. InitSoundPaths sets
 * the folder and music globals, and InitDirectSound opens the device. Each play call goes through
 * AudibleSound, so nothing starts without the window or while it is minimised. It also goes
 * through LoadBuffer, so nothing starts without an open device. StopSound and SetSoundVolume touch
 * only the main buffer and don't check for a minimised window.
 */
#include "table_window/sound_playback.h"

#include "platform/host.h"
#include "shared/window_state.h"
#include "table_window/main_form.h"

namespace table_window {

namespace {

// The sound objects while the table window exists and is not minimised.
SoundObjects* AudibleSound() {
  if (!MainForm || MainForm->WindowState() == vbMinimized) return nullptr;
  return &MainForm->sound;
}

std::unique_ptr<platform::SoundBuffer> LoadBuffer(SoundObjects& sound, const QString& path) {
  // CreateBuffer's result is checked by the callers, so a file that fails to load also plays
  // nothing.
  if (!sound.deviceOpen || !sound.device) return nullptr;
  return sound.device->CreateBuffer(path);
}

}  // namespace

void InitSoundPaths() {
  // The sound folders lie beside the program folder, as "..\common\" did.
  const QString common = platform::CurrentHost().ProgramFolder() + QStringLiteral("/../common/");
  shared::g_asMusicFiles[1] = common + QStringLiteral("music/majiang.wav");
  shared::g_asMusicFiles[6] = common + QStringLiteral("music/tishi.wav");
  shared::g_sVoiceDir = common + QStringLiteral("qmvro/");
  shared::g_sCardSoundDir = common + QStringLiteral("pk/");
  shared::g_sCommonDir = common;
}

void InitDirectSound(MainFormWindow& frm) {
  // deviceOpen stays false after a failed Open, so a later call tries again.
  if (frm.sound.deviceOpen || !frm.sound.device) return;
  frm.sound.deviceOpen = frm.sound.device->Open();
}

void PlaySoundFile(const QString& path, bool looping, int) {
  SoundObjects* sound = AudibleSound();
  if (!sound) return;
  // The old sound is stopped and released before the new one loads, so a failed load leaves
  // silence rather than the previous sound.
  if (sound->mainBuffer) {
    sound->mainBuffer->Stop();
    sound->mainBuffer.reset();
  }
  sound->mainBuffer = LoadBuffer(*sound, path);
  if (sound->mainBuffer) sound->mainBuffer->Play(looping);
}

void StopSound() {
  if (!MainForm || !MainForm->sound.mainBuffer) return;
  MainForm->sound.mainBuffer->Stop();
  // The buffer is kept and rewound to its start, not released.
  MainForm->sound.mainBuffer->SetCurrentPosition(0);
}

void SetSoundVolume(int32_t volume) {
  if (!MainForm || !MainForm->sound.mainBuffer || volume < 0 || volume > kFullVolume) return;
  // For example, 3000 plays at 0 (full volume) and 0 plays at -3000, which is -30 dB.
  MainForm->sound.mainBuffer->SetVolume(volume - kFullVolume);
}

void PlaySoundOnChannel(const QString& path, int channel) {
  SoundObjects* sound = AudibleSound();
  if (!sound || channel < 0 || channel > 3) return;
  auto& buffer = sound->channels[channel];
  if (buffer) {
    buffer->Stop();
    buffer.reset();
  }
  buffer = LoadBuffer(*sound, path);
  if (!buffer) return;
  buffer->Play(false);
  // The channel's volume is set after Play, on the buffer just started.
  buffer->SetVolume(channel == 3 ? kQuietChannelVolumeCdB : kChannelVolumeCdB);
}

void PlaySoundOnChannel2(const QString& path, int channel) { PlaySoundOnChannel(path, channel); }

void StopMidiMusic() {}

}  // namespace table_window
