/*
 * Routes each received frame to its branch. DispatchMessage copies the frame, updates the shared
 * token and the last play round state, and passes the copy to RunBranch, which maps the message
 * number through BranchOf to one handler. A std::exception thrown from any branch is caught at
 * this single point, logged and passed to EndOnFailure.
 */
#include "dispatch/dispatch_message.h"

#include <QLoggingCategory>
#include <exception>

#include "dispatch/branches.h"
#include "services/end_on_failure.h"
#include "shared/messages.h"
#include "shared/table_state.h"

// By default, this category logs warnings and above.
Q_LOGGING_CATEGORY(lcDispatch, "tableclient.dispatch", QtWarningMsg)

namespace dispatch {

using namespace shared;

namespace {

// Each Branch value has one case, so every frame reaches exactly one handler.
void RunBranch(MessageFrame& frame) {
  switch (BranchOf(frame.MsgNo())) {
    case Branch::Deal:
      return OnDeal(frame);
    case Branch::BidTurn:
      return OnBidTurn(frame);
    case Branch::Announce:
      return OnAnnounce(frame);
    case Branch::Landlord:
      return OnLandlord(frame);
    case Branch::Played:
      return OnPlayed(frame);
    case Branch::Settlement:
      return OnSettlement(frame);
    case Branch::RoundStart:
      return OnRoundStart(frame);
    case Branch::LoginReply:
      return OnLoginReply(frame);
    case Branch::Chat:
      return OnChat(frame);
    case Branch::UserInfo:
      return OnUserInfo(frame);
    case Branch::UserQuit:
      return OnUserQuit(frame);
    case Branch::ForcedEnd:
      return OnForcedEnd(frame);
    case Branch::UserReady:
      return OnUserReady(frame);
    case Branch::ReconnectReply:
      return OnReconnectReply(frame);
    case Branch::Item:
      return OnItemMessage(frame);
  }
}

}  // namespace

Branch BranchOf(uint8_t msgNo) {
  switch (msgNo) {
    case MsgDeal:
      return Branch::Deal;
    case MsgBidTurn:
      return Branch::BidTurn;
    case MsgAnnounce:
      return Branch::Announce;
    case MsgLandlord:
      return Branch::Landlord;
    case MsgPlayed:
      return Branch::Played;
    case MsgSettlement:
      return Branch::Settlement;
    case MsgRoundStart:
      return Branch::RoundStart;
    case MsgLoginReply:
      return Branch::LoginReply;
    case MsgChat:
      return Branch::Chat;
    case MsgUserInfo:
      return Branch::UserInfo;
    case MsgUserQuit:
      return Branch::UserQuit;
    case MsgForcedEnd:
      return Branch::ForcedEnd;
    case MsgUserReady:
      return Branch::UserReady;
    case MsgReconnectReply:
      return Branch::ReconnectReply;
    // Unknown numbers go to OnItemMessage, which drops them while no plug-in is loaded.
    default:
      return Branch::Item;
  }
}

void DispatchMessage(const MessageFrame& received) {
  MessageFrame frame = received;
  try {
    // Both updates happen before the branch runs, so the branch reads the token and round state of
    // this very frame.
    if (frame.MsgNo() != MsgReconnectReply) g_abyToken = {frame[kTokenOffset], frame[kTokenOffset + 1]};
    if (frame.MsgNo() == MsgPlayed) g_byLastPlayRoundState = frame[wire::played::kRoundState];
    RunBranch(frame);
  } catch (const std::exception& e) {
    qCWarning(lcDispatch, "run-time failure while handling %s", DescribeFrame(frame).c_str());
    services::EndOnFailure(e.what());
  }
}

}  // namespace dispatch
