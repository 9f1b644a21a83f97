#pragma once
// The game connection: the frame rings, the pump's flags and tick counters,
// the kept login frame and what the lobby's command line said. Written by
// start-up, the pump and the socket events.
#include <QString>
#include <array>
#include <cstdint>

#include "shared/message_frame.h"

namespace shared {

constexpr int kRingSize = 34816;  // 128 frames
constexpr int kProxyRingSize = 1024;

struct Endpoint {
  QString host;
  int32_t port = 0;  // 1..65535
};

struct ProxyCredentials {
  QString user;
  QString password;
  uint8_t userLength = 0;      // characters
  uint8_t passwordLength = 0;  // characters
};

struct NetState {
  // The frame rings; indexes advance modulo kRingSize.
  std::array<uint8_t, kRingSize> abySendRing{};
  int32_t nSendRead = 0, nSendWrite = 0;
  std::array<uint8_t, kRingSize> abyRecvRing{};
  int32_t nRecvRead = 0, nRecvWrite = 0;
  std::array<uint8_t, kProxyRingSize> abyProxyRecv{};
  int32_t vProxyRecvWrite = 0, nProxyRecvRead = 0;
  uint8_t byProxyStep = 0;

  // Pump sections: flag and tick counter each.
  bool vSendPending = false;
  int32_t vSendTicks = 0;
  bool vRecvPending = false;
  int32_t vRecvTicks = 0;
  bool vLoginQueued = false;
  int32_t vLoginTicks = 0;
  bool vChatBlinkOn = false;
  int32_t vBlinkTicks = 0;
  int32_t vWatchTicks = 0;
  int32_t nSilenceTicks = 0;    // receive checks during a hand since the last frame
  int16_t nChatBlinkCount = 0;  // blink steps left

  // Held item frames and the result hold-back.
  bool bResultPending = false;
  bool bHoldItem129 = false, bHoldItem386 = false;
  MessageFrame abyHeldItem129, abyHeldItem386;
  bool bScoreInfoPending = false;   // a result frame waits for the plug-in's road (dispatcher)
  MessageFrame abyLastResultFrame;  // the latest result frame (dispatcher)

  // Outgoing chat text of the next message-19 frame, and the raw-frame flag.
  QString sChatText;
  bool bRawFrame = false;

  // The kept login frame and the command line.
  MessageFrame abyLoginFrame;
  int16_t nConnectMode = 0;  // 0 direct, 5 SOCKS5, other: no connection
  Endpoint tServerEndpoint;
  Endpoint tProxyEndpoint;
  ProxyCredentials tProxyCredentials;
  bool bSpectator = false;
  bool bHostedMode = false;
  QString sHostedCaption;
  int16_t nReserved14 = 0;
  int16_t nItemParam = 0;
  QString sItemAccount;
  QString sItemLoginKey;  // secret: never logged, shown or stored
};
extern NetState g_netState;

inline std::array<uint8_t, kRingSize>& g_abySendRing = g_netState.abySendRing;
inline int32_t& g_nSendRead = g_netState.nSendRead;
inline int32_t& g_nSendWrite = g_netState.nSendWrite;
inline std::array<uint8_t, kRingSize>& g_abyRecvRing = g_netState.abyRecvRing;
inline int32_t& g_nRecvRead = g_netState.nRecvRead;
inline int32_t& g_nRecvWrite = g_netState.nRecvWrite;
inline std::array<uint8_t, kProxyRingSize>& g_abyProxyRecv = g_netState.abyProxyRecv;
inline int32_t& g_vProxyRecvWrite = g_netState.vProxyRecvWrite;
inline int32_t& g_nProxyRecvRead = g_netState.nProxyRecvRead;
inline uint8_t& g_byProxyStep = g_netState.byProxyStep;
inline bool& g_vSendPending = g_netState.vSendPending;
inline int32_t& g_vSendTicks = g_netState.vSendTicks;
inline bool& g_vRecvPending = g_netState.vRecvPending;
inline int32_t& g_vRecvTicks = g_netState.vRecvTicks;
inline bool& g_vLoginQueued = g_netState.vLoginQueued;
inline int32_t& g_vLoginTicks = g_netState.vLoginTicks;
inline bool& g_vChatBlinkOn = g_netState.vChatBlinkOn;
inline int32_t& g_vBlinkTicks = g_netState.vBlinkTicks;
inline int32_t& g_vWatchTicks = g_netState.vWatchTicks;
inline int32_t& g_nSilenceTicks = g_netState.nSilenceTicks;
inline int16_t& g_nChatBlinkCount = g_netState.nChatBlinkCount;
inline bool& g_bResultPending = g_netState.bResultPending;
inline bool& g_bHoldItem129 = g_netState.bHoldItem129;
inline bool& g_bHoldItem386 = g_netState.bHoldItem386;
inline MessageFrame& g_abyHeldItem129 = g_netState.abyHeldItem129;
inline MessageFrame& g_abyHeldItem386 = g_netState.abyHeldItem386;
inline bool& g_bScoreInfoPending = g_netState.bScoreInfoPending;
inline MessageFrame& g_abyLastResultFrame = g_netState.abyLastResultFrame;
inline QString& g_sChatText = g_netState.sChatText;
inline bool& g_bRawFrame = g_netState.bRawFrame;
inline MessageFrame& g_abyLoginFrame = g_netState.abyLoginFrame;
inline int16_t& g_nConnectMode = g_netState.nConnectMode;
inline Endpoint& g_tServerEndpoint = g_netState.tServerEndpoint;
inline Endpoint& g_tProxyEndpoint = g_netState.tProxyEndpoint;
inline ProxyCredentials& g_tProxyCredentials = g_netState.tProxyCredentials;
inline bool& g_bSpectator = g_netState.bSpectator;
inline bool& g_bHostedMode = g_netState.bHostedMode;
inline QString& g_sHostedCaption = g_netState.sHostedCaption;
inline int16_t& g_nReserved14 = g_netState.nReserved14;
inline int16_t& g_nItemParam = g_netState.nItemParam;
inline QString& g_sItemAccount = g_netState.sItemAccount;
inline QString& g_sItemLoginKey = g_netState.sItemLoginKey;

}  // namespace shared
