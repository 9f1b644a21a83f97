#include <array>

#include "dispatch/branches.h"
#include "platform/wait.h"
#include "shared/messages.h"
#include "shared/table_state.h"
#include "table_window/main_form.h"
#include "table_window/picture_tables.h"

namespace dispatch {

using namespace shared;
using table_window::MainForm;

namespace {

constexpr int kBubbleGapMs = 500;

struct Declaration {
  size_t flag;  // offset of its flag byte
  int group;    // first entry of its six in g_asBonusBubbleGif
};
// In the order the bubbles show.
constexpr std::array<Declaration, 4> kDeclarations{{
    {wire::announce::kFlagWuHuaGuo, 18},
    {wire::announce::kFlagYiZhiHua, 12},
    {wire::announce::kFlagDiDe, 6},
    {wire::announce::kFlagTianDe, 0},
}};

// Within a group: blue tail left, green tail left, blue tail up, green tail
// up; the right-hand seat shows the tail-up pictures too.
int BonusEntry(int group, int seat, bool blue) { return group + (seat == 1 ? 0 : 2) + (blue ? 0 : 1); }

}  // namespace

// Message 3: a seat's special declarations, one bubble each, half a second apart.
void OnAnnounce(MessageFrame& frame) {
  auto& f = *MainForm;
  const int r = RelativeSeat(frame.SeatBit(), g_atSeatHand[0].seatBit);
  bool any = false;
  for (const Declaration& d : kDeclarations) any = any || frame[d.flag] == 1;
  if (!any || r == 0) return;
  const bool blue = g_bBlueTable;  // the colour of the first bubble holds for the rest
  const uint32_t generation = g_nTableGeneration;
  for (const Declaration& d : kDeclarations) {
    if (frame[d.flag] != 1) continue;
    table_window::LoadGifResourceInto(f.Speak[r],
                                      table_window::g_asBonusBubbleGif[BonusEntry(d.group, r, blue)]);
    f.Speak[r].ZOrder(0);
    f.Speak[r].SetVisible(true);
    platform::WaitMilliseconds(kBubbleGapMs);
    if (g_nTableGeneration != generation) return;  // the table was left during the wait
  }
}

}  // namespace dispatch
