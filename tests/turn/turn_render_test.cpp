// The own turn rendered under the offscreen platform at both display scales:
// a hand with a raised selection and the play controls, and the reading
// chooser over it. The pictures are saved under the build folder (renders/).
#include <QDir>

#include "turn/compose_play.h"
#include "turn/reading_chooser.h"
#include "turn_test.h"

using namespace shared;
using namespace turn;

namespace {

class TurnRender : public testsupport::TurnTest, public testing::WithParamInterface<float> {};

void Save(const QImage& shot, const char* what, float scale) {
  QDir().mkpath(QStringLiteral(TC_RENDER_DIR));
  shot.save(QStringLiteral(TC_RENDER_DIR "/turn_%1_%2.png").arg(what, scale == 1.0f ? "full" : "reduced"));
}

}  // namespace

TEST_P(TurnRender, TheOwnTurnWithRaisedCardsAndTheChooser) {
  const float scale = GetParam();
  Prepare(scale);
  Hand({MakeCardCode(15, kSpades), MakeCardCode(14, kHearts), MakeCardCode(13, kClubs),
        MakeCardCode(12, kSpades), MakeCardCode(11, kHearts), MakeCardCode(9, kSpades),
        MakeCardCode(8, kHearts), MakeCardCode(7, kClubs), MakeCardCode(6, kDiamonds),
        MakeCardCode(5, kHearts, true), MakeCardCode(4, kSpades), MakeCardCode(3, kClubs),
        MakeCardCode(3, kHearts)});
  OpenTurn();
  Raise({5, 6, 7, 8, 9});
  Save(form->grab().toImage(), "raised", scale);
  EXPECT_EQ(RaisedRanks().size(), 5u);

  PlaySelectedCards();
  ASSERT_TRUE(frmSelect);
  const QImage chooser = frmSelect->grab().toImage();
  Save(chooser, "chooser", scale);
  EXPECT_EQ(chooser.size(), scale == 1.0f ? QSize(277, 199) : QSize(216, 155));
}

INSTANTIATE_TEST_SUITE_P(BothScales, TurnRender, testing::Values(1.0f, 0.78125f),
                         [](const testing::TestParamInfo<float>& info) {
                           return info.param == 1.0f ? std::string("Full") : std::string("Reduced");
                         });
