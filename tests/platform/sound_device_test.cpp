/*
 * Checks two helpers and the device. GainOf turns a volume in hundredths of a decibel into a
 * linear gain capped at 1. LooksLikeWav rejects text, missing paths, folders and an unopened named
 * pipe, and returns at once on the pipe. CreateBuffer gives null for such files even on a device
 * that finds no audio output.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/qt_sound_device.h"
#include "support/named_pipe.h"

using namespace platform;

TEST(SoundDevice, VolumeInHundredthsOfADecibelBecomesAGain) {
  EXPECT_DOUBLE_EQ(GainOf(0), 1.0);
  // The expected values fit 10^(v/2000): -2000 is -20 dB, a gain of 0.1, and -800 gives 10^-0.4,
  // about 0.398107.
  EXPECT_NEAR(GainOf(-2000), 0.1, 1e-12);
  EXPECT_NEAR(GainOf(-800), 0.398107, 1e-6);
  EXPECT_DOUBLE_EQ(GainOf(500), 1.0);  // no amplification
}

TEST(SoundDevice, MissingOrForeignFilesMakeNoBuffer) {
  QTemporaryDir dir;
  const QString text = dir.path() + "/a.wav";
  QFile f(text);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("not a wave file at all");
  f.close();
  EXPECT_FALSE(LooksLikeWav(text));
  EXPECT_FALSE(LooksLikeWav(dir.path() + "/missing.wav"));
  EXPECT_FALSE(LooksLikeWav(dir.path()));
  // A named pipe whose other end no one opens: refused at once.
  const QString pipe = dir.path() + "/pipe.wav";
  ASSERT_TRUE(testsupport::MakeNamedPipe(pipe.toStdString()));
  // Starts true, so the EXPECT_FALSE below fails if the call never completed.
  bool looksLikeWav = true;
  EXPECT_TRUE(
      testsupport::ReturnsWithoutWaitingOn({pipe.toStdString()}, [&] { looksLikeWav = LooksLikeWav(pipe); }));
  EXPECT_FALSE(looksLikeWav);
  QtSoundDevice device;
  device.Open();  // no audio output under the test runner: stays quiet
  EXPECT_EQ(device.CreateBuffer(dir.path() + "/missing.wav"), nullptr);
  EXPECT_EQ(device.CreateBuffer(text), nullptr);
}
