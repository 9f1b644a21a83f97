#pragma once
// The picture-number tables: per purpose, the GIF resource number of each
// index as decimal text ("" where the index names no picture). Filled once at
// start-up for the horizontal display scale by BuildImageTables (table
// window); read by every subsystem that loads a picture.
#include <QString>
#include <array>

namespace shared {

// Entries of g_asButtonGif: the ready button's start and continue pictures
// (normal; the hover picture follows each).
constexpr int kStartButtonGif = 4;
constexpr int kContinueButtonGif = 6;

struct PictureTables {
  std::array<QString, 64> asCardGif;         // big card faces by card picture index
  std::array<QString, 64> asSmallCardGif;    // small played cards by card picture index
  std::array<QString, 20> asButtonGif;       // action bar, 2 x picture + (0 normal, 1 hover)
  std::array<QString, 10> asButtonDownGif;   // action bar, pressed pictures
  std::array<QString, 8> asDialogButtonGif;  // OK, cancel, on, off, table colours of the dialogs
  std::array<QString, 15> asOperationGif;    // play controls
  std::array<QString, 6> asBidButtonGif;     // bid buttons, 2 x bid + (0 normal, 1 hover)
  std::array<QString, 18> asBombBubbleGif;   // bomb and pass bubbles
  std::array<QString, 24> asBonusBubbleGif;  // special-hand bubbles
  std::array<QString, 20> asBidBubbleGif;    // bid bubbles (6 and 7 empty)
  std::array<QString, 20> asAvatarGif;       // portraits by avatar number
  std::array<QString, 4> asReadyGif;         // ready marks by gold tier
  std::array<QString, 4> asFanGifPos1;       // card-back fan of seat 1 by cards left - 3
  std::array<QString, 4> asFanGifPos2;       // seat 2
  std::array<QString, 4> asFanGifPos3;       // seat 3
};
extern PictureTables g_pictureTables;

inline std::array<QString, 64>& g_asCardGif = g_pictureTables.asCardGif;
inline std::array<QString, 64>& g_asSmallCardGif = g_pictureTables.asSmallCardGif;
inline std::array<QString, 20>& g_asButtonGif = g_pictureTables.asButtonGif;
inline std::array<QString, 10>& g_asButtonDownGif = g_pictureTables.asButtonDownGif;
inline std::array<QString, 8>& g_asDialogButtonGif = g_pictureTables.asDialogButtonGif;
inline std::array<QString, 15>& g_asOperationGif = g_pictureTables.asOperationGif;
inline std::array<QString, 6>& g_asBidButtonGif = g_pictureTables.asBidButtonGif;
inline std::array<QString, 18>& g_asBombBubbleGif = g_pictureTables.asBombBubbleGif;
inline std::array<QString, 24>& g_asBonusBubbleGif = g_pictureTables.asBonusBubbleGif;
inline std::array<QString, 20>& g_asBidBubbleGif = g_pictureTables.asBidBubbleGif;
inline std::array<QString, 20>& g_asAvatarGif = g_pictureTables.asAvatarGif;
inline std::array<QString, 4>& g_asReadyGif = g_pictureTables.asReadyGif;
inline std::array<QString, 4>& g_asFanGifPos1 = g_pictureTables.asFanGifPos1;
inline std::array<QString, 4>& g_asFanGifPos2 = g_pictureTables.asFanGifPos2;
inline std::array<QString, 4>& g_asFanGifPos3 = g_pictureTables.asFanGifPos3;

}  // namespace shared
