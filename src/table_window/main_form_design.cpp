// The table window's design: the properties its controls have before any
// code runs. Sizes and positions are pixels of Pic1 unless a line says twips.
#include "table_window/gif_loader.h"
#include "table_window/main_form.h"
#include "table_window/timer_intervals.h"

namespace table_window {

namespace {

using platform::Image;
using platform::Label;

using platform::kYellow;
using platform::Rgb;

// Label colours used below. kCyan is for the word, chat, seat and chat-box text; kGreen is for
// Location and the three value labels.
constexpr uint32_t kCyan = Rgb(128, 255, 255), kGreen = Rgb(0, 255, 0);

// The control belongs to its Qt parent, which deletes it along with itself. The raw pointer goes
// to a control array's Adopt.
template <typename T>
T* New(QWidget* parent) {
  return new T(parent);
}

// A design picture, when the program has it; the control keeps none otherwise.
// It is decoded when the control first shows it.
template <typename Control>
void DesignPictureInto(Control& control, const QString& name) {
  // When the name has no picture, SetPicture is not called, so a picture the control already holds
  // is left in place rather than cleared.
  const platform::StdPicture picture = DesignPictureObject(name);
  if (!picture.IsNull()) control.SetPicture(picture);
}

// Only the size changes: Move gets the label's current Left and Top, so a label keeps whatever
// place it already has.
void TableLabel(Label& label, double w, double h, uint32_t color) {
  label.SetBackStyle(0);
  label.SetForeColor(color);
  label.Move(label.Left(), label.Top(), w, h);
}

// bold defaults to false, so every call also sets boldness. A second call on the same label
// replaces all three font properties.
void LabelFont(Label& label, const char* name, double points, bool bold = false) {
  label.SetFontName(QString::fromUtf8(name));
  label.SetFontSize(points);
  label.SetFontBold(bold);
}

// For controls that are not Labels (the text boxes): the Qt font is set on the widget directly.
void WidgetFont(QWidget& widget, const char* name, double points) {
  QFont f(QString::fromUtf8(name));
  f.setPointSizeF(points);
  widget.setFont(f);
}

// Like TableLabel, this keeps the current position and sets only the size. A caller that needs a
// place calls Move first, as Vesko and imgFaPai do.
void HiddenImage(Image& image, double w, double h, bool stretch) {
  image.SetStretch(stretch);
  image.Move(image.Left(), image.Top(), w, h);
  image.SetVisible(false);
}

// Buttons, cards and pictures that take clicks show the table's pointing hand.
void Button(platform::Control& control) {
  // Loaded once on the first call and shared by every button. Without the picture, Qt's own
  // pointing hand is used; with it, the hot spot is 12, 4 pixels into the picture.
  static const QImage hand = DesignPicture(QStringLiteral("HandPointer"));
  if (hand.isNull())
    control.setCursor(Qt::PointingHandCursor);
  else
    control.setCursor(QCursor(QPixmap::fromImage(hand), 12, 4));
}

void PictureBoxFromDesign(platform::PictureBox& box, const char* name) {
  // AutoSize is turned on before the picture is set, so the hidden box takes the picture's size
  // rather than a design size.
  box.SetAutoSize(true);
  DesignPictureInto(box, QString::fromLatin1(name));
  box.SetVisible(false);
}

}  // namespace

// Creates element 0 of every control array. The close and minimise buttons go on the window, and
// all the others go on Pic1. The constructor runs this before ApplyDesign, which indexes element 0
// of each array.
void MainFormWindow::AdoptDesignElements() {
  ImgClose.Adopt(New<Image>(this));
  ImgMin.Adopt(New<Image>(this));
  lbfont.Adopt(New<Label>(&Pic1));
  Tou.Adopt(New<Image>(&Pic1));
  Nid.Adopt(New<Label>(&Pic1));
  Cash.Adopt(New<Label>(&Pic1));
  Level.Adopt(New<Label>(&Pic1));
  OK.Adopt(New<Image>(&Pic1));
  shanImage.Adopt(New<Image>(&Pic1));
  for (auto* array : {&SmallcardImage0, &SmallcardImage1, &SmallcardImage2, &SmallcardImage3, &cardImage1,
                      &cardImage2, &cardImage3, &cardImage0, &imgVkkuang, &imgVesko, &imgDipai, &Speak})
    array->Adopt(New<Image>(&Pic1));
  Waring.Adopt(New<AnimatedPicture>(&Pic1));
  for (auto* array : {&AnNiu, &Operation, &btnJiaofen, &sc_chat, &ImgProp}) array->Adopt(New<Image>(&Pic1));
  Sysmsg.Adopt(New<platform::ListBox>(&Pic1));
}

// 15600 x 11940 twips at 15 twips a pixel is 1040 x 796 pixels, with Left and Top still 0.
void MainFormWindow::ApplyDesign() {
  // The window: 15600 x 11940 twips, framed, designed minimised.
  m_width = 15600;
  m_height = 11940;
  ApplyGeometry();
  // The window keeps Qt's default icon when the program has no Icon picture.
  const QImage icon = DesignPicture(QStringLiteral("Icon"));
  if (!icon.isNull()) setWindowIcon(QIcon(QPixmap::fromImage(icon)));

  // Chrome (window pixels).
  Skin.Move(0, 0, 46, 220);  // 690 x 3300 twips
  // AutoSize is off, so Skin stays 46 x 220 whatever its picture's size. It stays hidden because
  // it only supplies the frame pieces.
  Skin.SetAutoSize(false);
  DesignPictureInto(Skin, QStringLiteral("Skin"));
  Skin.SetVisible(false);
  PictureBoxFromDesign(Pic2, "Pic2");
  PictureBoxFromDesign(Pic3, "Pic3");
  PictureBoxFromDesign(Pic4, "Pic4");
  PictureBoxFromDesign(Pic5, "Pic5");
  PictureBoxFromDesign(Pic6, "Pic6");
  PictureBoxFromDesign(Pic7, "Pic7");
  // Within the 1040 x 796 window this leaves 8 pixels at each side, 20 above (the title strip) and
  // 8 below. The dark green back colour shows wherever Pic1's picture does not cover it.
  Pic1.Move(8, 20, 1024, 768);
  Pic1.SetBackColor(Rgb(0, 64, 0));
  DesignPictureInto(Pic1, QStringLiteral("Pic1"));
  // StrongFocus lets the surface take keyboard focus by click and by Tab.
  Pic1.setFocusPolicy(Qt::StrongFocus);

  ImgIcon.SetStretch(true);
  // Design places are in twips, divided down to window pixels: 50 twips is 3.33 pixels.
  ImgIcon.Move(50 / kTwipsPerPixel, 50 / kTwipsPerPixel, 16, 16);
  lcaption.SetBackStyle(0);
  LabelFont(lcaption, "宋体", 10.5, true);
  lcaption.SetAutoSize(true);
  lcaption.SetCaption(ProgramTitle());
  lcaption.Move(300 / kTwipsPerPixel, 25 / kTwipsPerPixel);
  LbMove.SetBackStyle(0);
  // The drag strip starts at 290 twips (about 19 pixels) and is 14730 twips (982 pixels) wide and
  // 290 twips tall.
  LbMove.Move(290 / kTwipsPerPixel, 0, 14730 / kTwipsPerPixel, 290 / kTwipsPerPixel);
  for (auto* button : {&ImgClose, &ImgMin}) {
    // Element 0 is the visible button. Elements 1 to 3 are loaded here and hold the pictures named
    // ImgClose_1 .. ImgClose_3 (and likewise for ImgMin). The button starts with element 1's
    // picture.
    Image& shown = (*button)[0];
    shown.SetStretch(true);  // 240 x 240 twips whatever the picture
    shown.Move(0, 25 / kTwipsPerPixel, 16, 16);
    const QString name = button == &ImgClose ? QStringLiteral("ImgClose") : QStringLiteral("ImgMin");
    for (int k = 1; k <= 3; ++k) {
      Image& holder = button->Load(k);
      DesignPictureInto(holder, name + QStringLiteral("_%1").arg(k));
    }
    shown.SetPicture((*button)[1].PictureObject());
  }
  // 15290 twips is about 1019 pixels, so the 16-pixel close button ends near 1035, inside the
  // 1040-pixel window. Minimise sits 270 twips (18 pixels) to its left.
  ImgClose[0].SetLeft(15290 / kTwipsPerPixel);
  ImgMin[0].SetLeft(15020 / kTwipsPerPixel);
  ImgClose[0].setToolTip(QStringLiteral("关闭"));
  ImgMin[0].setToolTip(QStringLiteral("最小化"));

  // Seats and table.
  Vesko.Move(920, 92);
  // Vesko keeps the place 920, 92 set just above and takes the size 97 x 145.
  HiddenImage(Vesko, 97, 145, true);
  DesignPictureInto(Vesko, QStringLiteral("Vesko"));
  imgLocation.Move(626, 653, 398, 50);
  DesignPictureInto(imgLocation, QStringLiteral("imgLocation"));
  // Location is never moved here, so it keeps its default place.
  TableLabel(Location, 161, 25, kGreen);
  LabelFont(Location, "宋体", 12);
  for (Image* word : {&imgword1, &imgword2}) {
    // The word images are sized and made clickable but get no picture here.
    word->Move(word->Left(), word->Top(), 57, 13);
    Button(*word);
  }
  Bird.SetStretch(true);
  Bird.Move(938, 682, 75, 74);
  DesignPictureInto(Bird, QStringLiteral("Bird"));
  // The three value plates share a size and are all hidden until needed.
  for (Image* plate : {&imgBeishu_o, &imgDifen, &Imgwealth}) HiddenImage(*plate, 80, 40, true);
  DesignPictureInto(imgBeishu_o, QStringLiteral("imgBeishu_o"));
  DesignPictureInto(imgDifen, QStringLiteral("imgDifen"));
  DesignPictureInto(Imgwealth, QStringLiteral("Imgwealth"));
  // The three value labels share the same style. lbwealth is then changed below.
  for (Label* value : {&lblBeishu, &lblDifen_o, &lbwealth}) {
    TableLabel(*value, 36, 28, kGreen);
    LabelFont(*value, "宋体", 18);
    value->SetAlignment(Label::vbCenter);
    value->SetVisible(false);
  }
  lblBeishu.SetCaption(QStringLiteral("1"));
  lblDifen_o.SetCaption(QStringLiteral(" 1"));
  // LabelFont resets bold here, and AutoSize on lets lbwealth's size follow its caption instead of
  // the 36 x 28 set in the loop.
  LabelFont(lbwealth, "宋体", 15.75);
  lbwealth.SetAlignment(Label::vbLeftJustify);
  lbwealth.SetAutoSize(true);
  lbwealth.SetCaption(QStringLiteral("10"));
  // The deck ends up at 467, 280 with a size of 100 x 140, hidden.
  imgFaPai.Move(467, 280);
  HiddenImage(imgFaPai, 100, 140, true);
  DesignPictureInto(imgFaPai, QStringLiteral("imgFaPai"));
  HiddenImage(imgDipaiTask, 90, 60, false);
  DesignPictureInto(imgDipaiTask, QStringLiteral("imgDipaiTask"));
  HiddenImage(imgCardMove, 78, 104, false);
  DesignPictureInto(imgCardMove, QStringLiteral("imgCardMove"));
  TableLabel(Words, 161, 25, kCyan);
  Words.SetVisible(false);
  // The countdown digits are drawn in the same colour as Pic1's back colour.
  TableLabel(Number, 27, 24, Rgb(0, 64, 0));
  LabelFont(Number, "黑体", 18);
  Number.SetAlignment(Label::vbCenter);
  Number.SetCaption(QStringLiteral("13"));
  Number.SetVisible(false);
  Bank.SetStretch(true);
  Bank.Move(690, 666, 60, 29);
  Button(Bank);
  Bank.setToolTip(QStringLiteral("单击打开您的道具仓库"));
  DesignPictureInto(Bank, QStringLiteral("Bank"));
  TableLabel(Lbchat, 25, 33, kCyan);
  Button(Lbchat);
  ImgShuffle.SetVisible(false);
  DesignPictureInto(ImgShuffle, QStringLiteral("ImgShuffle"));
  TableLabel(LblShuffle, 161, 25, kYellow);
  LblShuffle.SetVisible(false);
  // TableLabel's 161 x 25 is followed by AutoSize on, so the caption decides LbProp's final size.
  TableLabel(LbProp, 161, 25, Rgb(0, 0, 192));
  LabelFont(LbProp, "宋体", 15, true);
  LbProp.SetAutoSize(true);
  LbProp.SetVisible(false);
  P2PSocket1.SetVisible(false);
  // The three animations are hidden and get sizes at place 0, 0.
  for (AnimatedPicture* animation : {&Time_Img, &UcDiZhu, &bombPlayer}) animation->SetVisible(false);
  Time_Img.Move(0, 0, 62, 58);
  UcDiZhu.Move(0, 0, 65, 65);
  bombPlayer.Move(0, 0, 200, 200);
  WidgetFont(lblShow, "宋体", 14.25);
  lblShow.Inner()->setAlignment(Qt::AlignCenter);
  lblShow.SetText(QStringLiteral("底牌任务"));
  lblShow.SetVisible(false);
  Chat.SetBackColor(0);
  Chat.SetForeColor(kCyan);
  // Caps typed chat text at 100 characters.
  Chat.SetMaxLength(100);
  WidgetFont(Chat, "宋体", 15.75);
  Chat.SetVisible(false);
  WebBrowser1.SetVisible(false);
  WebBrowser2.SetVisible(false);

  // Control arrays: element 0, and the further elements the design has.
  static const char* const kWealthCaptions[] = {"游戏大小默认2倍", "最少金币定倍数", "个人金币数封顶"};
  // Element 0 is styled before the loop, and the loop then loads elements 1 and 2. The loop's
  // range 0..2 matches the three captions. Each tooltip repeats its label's caption.
  TableLabel(lbfont[0], 179, 27, kYellow);
  LabelFont(lbfont[0], "楷体_GB2312", 14.25, true);
  lbfont[0].SetAlignment(Label::vbCenter);
  lbfont[0].SetVisible(false);
  for (int i = 0; i <= 2; ++i) {
    Label& caption = i == 0 ? lbfont[0] : lbfont.Load(i);
    caption.SetCaption(QString::fromUtf8(kWealthCaptions[i]));
    caption.setToolTip(caption.Caption());
  }
  // The portrait sits at 10, 666 at 85 x 90 and takes clicks.
  Tou[0].SetStretch(true);
  Tou[0].Move(10, 666, 85, 90);
  Button(Tou[0]);
  TableLabel(Nid[0], 161, 25, kCyan);
  TableLabel(Cash[0], 161, 17, kCyan);
  TableLabel(Level[0], 161, 17, kCyan);
  LabelFont(Level[0], "宋体", 9.75);
  HiddenImage(OK[0], 70, 29, false);
  DesignPictureInto(OK[0], QStringLiteral("OK"));
  HiddenImage(shanImage[0], 124, 190, false);
  // Elements 1 and 2 are loaded here with no properties set on them.
  shanImage.Load(1);
  shanImage.Load(2);
  // Small cards of every seat are 48 x 62 and unstretched. Big cards of seats 1 to 3 are 80 x 108
  // and stretched. Seat 0's cards are larger, at 90 x 120, and take clicks.
  for (auto* small : {&SmallcardImage0, &SmallcardImage1, &SmallcardImage2, &SmallcardImage3})
    HiddenImage((*small)[0], 48, 62, false);
  for (auto* cards : {&cardImage1, &cardImage2, &cardImage3}) HiddenImage((*cards)[0], 80, 108, true);
  HiddenImage(cardImage0[0], 90, 120, true);
  Button(cardImage0[0]);
  HiddenImage(imgVkkuang[0], 80, 108, true);
  DesignPictureInto(imgVkkuang[0], QStringLiteral("imgVkkuang"));
  HiddenImage(imgVesko[0], 50, 75, true);
  DesignPictureInto(imgVesko[0], QStringLiteral("imgVesko"));
  HiddenImage(imgDipai[0], 82, 108, true);
  DesignPictureInto(imgDipai[0], QStringLiteral("imgDipai"));
  HiddenImage(Speak[0], 81, 81, true);
  // Loading elements 1 to 3 gives Speak its four elements, 0..3.
  for (int k = 1; k <= 3; ++k) Speak.Load(k);
  Waring[0].Move(0, 0, 65, 65);
  Waring[0].SetVisible(false);
  Button(AnNiu[0]);
  Button(Operation[0]);
  btnJiaofen[0].SetStretch(true);
  Button(btnJiaofen[0]);
  // sc_chat gets a second element, made visible here.
  sc_chat.Load(1).SetVisible(true);
  HiddenImage(ImgProp[0], 64, 56, false);
  DesignPictureInto(ImgProp[0], QStringLiteral("ImgProp"));
  Button(ImgProp[0]);
  Sysmsg[0].SetBackColor(0);
  Sysmsg[0].SetForeColor(Rgb(128, 255, 128));
  Sysmsg[0].SetVisible(false);
  Sysmsg.Load(1);

  // Timers, all off until their owners start them.
  TimerBong.SetInterval(kTimerBongIntervalMs);
  // Only the intervals are set here; no timer is started.
  TimerKeepAlive.SetInterval(kTimerKeepAliveIntervalMs);
  Timer1.SetInterval(kTimer1IntervalMs);
  TimerShuffle.SetInterval(kTimerShuffleIntervalMs);
  Timerformer.SetInterval(kTimerformerIntervalMs);
  trmMovePai.SetInterval(kTrmMovePaiIntervalMs);
  TimerChat.SetInterval(kTimerChatIntervalMs);
  TimerProp.SetInterval(kTimerPropIntervalMs);
}

// Back to front within each layer: plates and portraits, cards, values,
// effects, buttons, the banner and item controls; then the windowed ones.
void MainFormWindow::StackInDesignOrder() {
  // Controls from loaded elements (lbfont 1-2, shanImage 1-2, Speak 1-3, sc_chat 1, Sysmsg 1) are
  // listed. This must run after ApplyDesign has loaded them. Card arrays take only element 0.
  std::vector<platform::Control*> order{&Vesko,     &imgLocation,  &Bird,   &imgBeishu_o, &imgDifen,
                                        &Imgwealth, &imgDipaiTask, &Tou[0], &Nid[0],      &Cash[0],
                                        &Level[0],  &Location,     &OK[0]};
  for (int i = 0; i <= 2; ++i) order.push_back(&lbfont[i]);
  for (int i = 0; i <= 2; ++i) order.push_back(&shanImage[i]);
  for (auto* cards : {&SmallcardImage0, &SmallcardImage1, &SmallcardImage2, &SmallcardImage3, &cardImage1,
                      &cardImage2, &cardImage3, &imgDipai})
    order.push_back(&(*cards)[0]);
  order.insert(order.end(), {&imgFaPai, &cardImage0[0], &imgVkkuang[0], &imgVesko[0], &imgCardMove,
                             &lblBeishu, &lblDifen_o, &lbwealth});
  for (int i = 0; i <= 3; ++i) order.push_back(&Speak[i]);
  order.insert(order.end(),
               {&Words,        &Waring[0],     &Time_Img,   &Number,     &UcDiZhu, &bombPlayer, &AnNiu[0],
                &Operation[0], &btnJiaofen[0], &imgword1,   &imgword2,   &Bank,    &sc_chat[0], &sc_chat[1],
                &Lbchat,       &ImgShuffle,    &LblShuffle, &ImgProp[0], &LbProp,  &P2PSocket1});
  order.insert(order.end(), {&Sysmsg[0], &Sysmsg[1], &Chat, &lblShow, &WebBrowser1, &WebBrowser2});
  // Each ZOrder(0) brings its control to the front in turn, so later entries end up above earlier
  // ones. WebBrowser2, the last entry, ends topmost.
  for (platform::Control* c : order) c->ZOrder(0);
}

}  // namespace table_window
