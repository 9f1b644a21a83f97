// The chat and settings windows rendered under the offscreen platform at
// both display scales, saved under the build folder (renders/) for a look:
// the chat history, the quick phrases, a bubble beside each seat over the
// table, the player card, the settings and the dialect list.
#include <QDir>
#include <QPainter>

#include "chat/chat_receive.h"
#include "settings_test.h"

using namespace shared;

namespace {

class ChatRender : public testsupport::SettingsTest, public testing::WithParamInterface<float> {
 protected:
  void Save(QWidget& w, const char* name) { Save(w.grab().toImage(), name); }
  void Save(const QImage& image, const char* name) {
    QDir().mkpath(QStringLiteral(TC_RENDER_DIR));
    const QString path = QStringLiteral(TC_RENDER_DIR "/%1_%2.png")
                             .arg(QLatin1String(name), GetParam() == 1.0f ? "full" : "reduced");
    EXPECT_TRUE(image.save(path)) << path.toStdString();
  }
};

TEST_P(ChatRender, TheWindows) {
  Seat(GetParam());
  for (const char* line :
       {"老王说道： 大家好，很高兴见到各位！", "阿花对你说道： 快点吧，我等得花儿都谢了！",
        "系统：欢迎来到牌桌，祝您游戏愉快！本局底分为一百，请文明游戏，不要恶意拖延时间。"})
    chat::ShowChatMessage(testsupport::FrameBuilder(BuildChat({.seatBit = 0}))
                              .Text(wire::chat::kText, wire::chat::kTextWidth, QString::fromUtf8(line)));
  chat::ShowTalk();
  Save(*chat::Talk, "chat_history");
  form->imgword1.Click();
  Save(*chat::huifu, "quick_phrases");

  // A bubble beside each seat, drawn where it stands over the table.
  const char* phrases[4] = {"你的牌打得太好了！", "快点吧，我等得花儿都谢了！", "好牌！", "再来一局！"};
  QImage table = form->grab().toImage();
  QPainter painter(&table);
  for (int seat = 0; seat < 4; ++seat) {
    chat::CreateBubble(seat);
    chat::SpeakBoxWindow& box = *chat::FindSpeakBox(seat);
    box.showMe(seat, QString::fromUtf8(phrases[seat]), 210, 8, 4, 2000);
    QImage face = box.grab().toImage();
    painter.setClipRegion(box.mask().translated(QPoint(static_cast<int>((box.Left() - form->Left()) / 15),
                                                       static_cast<int>((box.Top() - form->Top()) / 15))));
    painter.drawImage(QPointF((box.Left() - form->Left()) / 15, (box.Top() - form->Top()) / 15), face);
  }
  painter.end();
  Save(table, "speech_bubbles");

  auto& u = g_atUserInfo[2];
  u.location = QStringLiteral("杭州");
  u.points = 1200;
  u.wins = 30;
  u.losses = 12;
  form->Tou.MouseMove(2, 0, 0, 0, 0);
  Save(*settlement::Information, "player_card");

  settings::ShowVosSet();
  Save(*settings::VosSet, "settings");
  settings::Settings().Command2_Click(0);
  settings::FrmDialect->Lbl_dialect_MouseMove(1);
  Save(*settings::FrmDialect, "dialect_list");
  Save(*settings::frmTiShi, "dialect_tip");
}

INSTANTIATE_TEST_SUITE_P(BothScales, ChatRender, testing::Values(1.0f, 0.78125f), [](const auto& info) {
  return std::string(info.param == 1.0f ? "Full" : "Reduced");
});

}  // namespace
