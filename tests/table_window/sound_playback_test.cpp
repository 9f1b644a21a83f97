/*
 * Exercises the table window's sound playback against a recording sound device: one main buffer
 * that each PlaySoundFile replaces, numbered channels that play beside it, volume, stopping and
 * the window-state rule. SoundTest opens the device with InitDirectSound and puts the form in the
 * normal state, because a minimised form starts nothing. Calls() turns the device's recorded
 * events into short text lines so that whole call sequences can be compared. Playing() gives what
 * is still sounding.
 */
#include "table_window/sound_playback.h"

#include "shared/window_state.h"
#include "support/main_form_test.h"

using namespace table_window;
using testsupport::RecordingSoundDevice;

namespace {

class SoundTest : public testsupport::MainFormTest {
 protected:
  // The base SetUp runs first so the form exists; the device is opened next, and only then is the
  // state set to normal.
  void SetUp() override {
    MainFormTest::SetUp();
    InitDirectSound(*form);
    form->SetWindowState(vbNormal);
  }
  // The recorded calls as text, one a line: "<kind> <file name> [value]".
  QStringList Calls() const {
    // These names are indexed by e.kind, so they must stay in the order of the
    // RecordingSoundDevice event kinds.
    static const char* const kKinds[] = {"create", "play", "stop", "rewind", "volume", "release"};
    QStringList out;
    for (const auto& e : sound->events) {
      QString line = QString::fromLatin1(kKinds[e.kind]) + ' ' + e.path;
      // Only play and volume events carry a value: for play it is 1 when looping and 0 when played
      // once, and for volume it is the device volume.
      if (e.kind == RecordingSoundDevice::Event::Play || e.kind == RecordingSoundDevice::Event::Volume)
        line += ' ' + QString::number(e.value);
      out << line;
    }
    return out;
  }
};

}  // namespace

// Each path is the program folder plus "/../common/" and a subfolder or file, with the ".." left
// unresolved; slots 1 and 6 of the music table are checked.
TEST_F(SoundTest, FoldersLieBesideTheProgramFolder) {
  host.programFolder = QStringLiteral("/opt/table/bin");
  InitSoundPaths();
  EXPECT_EQ(shared::g_asMusicFiles[1], "/opt/table/bin/../common/music/majiang.wav");
  EXPECT_EQ(shared::g_asMusicFiles[6], "/opt/table/bin/../common/music/tishi.wav");
  EXPECT_EQ(shared::g_sVoiceDir, "/opt/table/bin/../common/qmvro/");
  EXPECT_EQ(shared::g_sCardSoundDir, "/opt/table/bin/../common/pk/");
  EXPECT_EQ(shared::g_sCommonDir, "/opt/table/bin/../common/");
}

// kFullVolume reaches the device as 0. The next PlaySoundFile stops and releases the looping music
// before it creates the effect, which plays once.
TEST_F(SoundTest, AnEffectOnTheMainBufferEndsTheLoopingMusic) {
  PlaySoundFile("music", true);
  SetSoundVolume(kFullVolume);
  PlaySoundFile("effect", false);
  EXPECT_EQ(Calls(), (QStringList{"create music", "play music 1", "volume music 0", "stop music",
                                  "release music", "create effect", "play effect 0"}));
  EXPECT_EQ(sound->Playing(), std::vector<QString>{"effect"});
}

// Channels 0 to 2 get -800 and channel 3 gets -1200, each set after play. The music keeps playing,
// so five sounds play at once.
TEST_F(SoundTest, ChannelsPlayOnceBesideTheMainBufferAtTheirVolumes) {
  PlaySoundFile("music", true);
  for (int channel = 0; channel <= 3; ++channel)
    PlaySoundOnChannel(QStringLiteral("c%1").arg(channel), channel);
  EXPECT_EQ(Calls(), (QStringList{"create music", "play music 1", "create c0", "play c0 0", "volume c0 -800",
                                  "create c1", "play c1 0", "volume c1 -800", "create c2", "play c2 0",
                                  "volume c2 -800", "create c3", "play c3 0", "volume c3 -1200"}));
  EXPECT_EQ(sound->Playing().size(), 5u);
}

// PlaySoundOnChannel2 replaces only the sound on the same channel: "one" on channel 2 gives way to
// "two", while "other" on channel 1 plays on.
TEST_F(SoundTest, ASecondSoundOnAChannelCutsTheFirstOnlyThere) {
  PlaySoundOnChannel2("one", 2);
  PlaySoundOnChannel2("other", 1);
  PlaySoundOnChannel2("two", 2);
  EXPECT_EQ(sound->Playing(), (std::vector<QString>{"other", "two"}));
}

// While the form is minimised, not even a buffer is created.
TEST_F(SoundTest, NothingStartsWhileTheWindowIsMinimised) {
  form->SetWindowState(vbMinimized);
  PlaySoundFile("music", true);
  PlaySoundOnChannel("effect", 0);
  EXPECT_TRUE(sound->events.empty());
}

// The change to minimised stops and rewinds the main buffer on its own, as the last two recorded
// calls show; channel sounds are left playing.
TEST_F(SoundTest, MinimisingStopsTheMainBufferButLetsAChannelPlayOn) {
  PlaySoundFile("music", true);
  PlaySoundOnChannel("bomb", 1);
  form->SetWindowState(vbMinimized);
  EXPECT_EQ(sound->Playing(), std::vector<QString>{"bomb"});
  EXPECT_EQ(Calls().mid(Calls().size() - 2), (QStringList{"stop music", "rewind music"}));
}

// A missing file, channels 4 and -1, a volume with no main buffer and a stop with nothing playing
// leave no device call and no message box.
TEST_F(SoundTest, FailuresPlayNothingAndReportNothing) {
  sound->missing = {QStringLiteral("gone.wav")};
  PlaySoundFile("gone.wav", false);
  PlaySoundOnChannel("gone.wav", 0);
  PlaySoundOnChannel("effect", 4);
  PlaySoundOnChannel("effect", -1);
  SetSoundVolume(kFullVolume);  // no main buffer
  StopSound();
  EXPECT_TRUE(sound->events.empty());
  EXPECT_TRUE(host.messageBoxes.empty());
}

// The form's sound objects are replaced by fresh ones whose device fails to open, then set up
// again; after that, neither kind of playback reaches the device.
TEST_F(SoundTest, WithoutADeviceEveryPlaybackIsSilent) {
  auto device = std::make_unique<RecordingSoundDevice>();
  device->openResult = false;
  RecordingSoundDevice* silent = device.get();
  form->sound = SoundObjects{};
  form->sound.device = std::move(device);
  InitDirectSound(*form);
  PlaySoundFile("music", true);
  PlaySoundOnChannel("effect", 0);
  EXPECT_TRUE(silent->opened == false && silent->events.empty());
}

// Values 3500, -1 and 3001 are ignored; 2200 reaches the device as -800, which is 800 below the
// full-volume 0.
TEST_F(SoundTest, VolumeOutsideZeroTo3000ChangesNothing) {
  PlaySoundFile("music", true);
  for (int32_t volume : {3500, -1, 3001}) SetSoundVolume(volume);
  SetSoundVolume(2200);
  EXPECT_EQ(Calls(), (QStringList{"create music", "play music 1", "volume music -800"}));
}

// StopMidiMusic records nothing; StopSound stops and rewinds the main buffer without releasing it.
TEST_F(SoundTest, StopSoundRewindsTheMainBufferAndStopMidiMusicDoesNothing) {
  PlaySoundFile("music", true);
  StopMidiMusic();
  StopSound();
  EXPECT_EQ(Calls(), (QStringList{"create music", "play music 1", "stop music", "rewind music"}));
}
