#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/qt_sound_device.h"

using namespace platform;

TEST(SoundDevice, VolumeInHundredthsOfADecibelBecomesAGain) {
  EXPECT_DOUBLE_EQ(GainOf(0), 1.0);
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
  QtSoundDevice device;
  device.Open();  // no audio output under the test runner: stays quiet
  EXPECT_EQ(device.CreateBuffer(dir.path() + "/missing.wav"), nullptr);
  EXPECT_EQ(device.CreateBuffer(text), nullptr);
}
