#pragma once
// The table window. Its controls are public members with their design names;
// control arrays hold element 0 (and the elements the design has), the
// layouts load the others. Controls on the table surface Pic1 use Pic1's
// pixels; the window's own geometry (Left, Top, Width, Height) is in twips of
// the screen (15 twips to a pixel), and the chrome controls on the window are
// placed in its pixels. Handlers of other subsystems are set on the controls'
// events by those subsystems; this class connects only the table window's
// own (chrome, button pictures, advertisement panes).
#include <QImage>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/control_array.h"
#include "platform/controls.h"
#include "platform/timer.h"
#include "platform/winsock.h"
#include "table_window/animated_picture.h"
#include "table_window/sound_playback.h"
#include "table_window/web_browser.h"

namespace table_window {

// Window states as the table's code reads and writes them.
constexpr int vbNormal = 0;
constexpr int vbMinimized = 1;

// The program's title: the caption of the window's title bar, and the title
// of the message boxes that carry the program's own.
inline QString ProgramTitle() { return QStringLiteral("鹤汀纸牌社"); }

// The caption of every speech-bubble window: the table finds them by it.
inline QString SpeakBoxCaption() { return QStringLiteral("speakbox"); }
// The speech-bubble windows open now.
QList<QWidget*> SpeakBoxes();

using platform::kTwipsPerPixel;
// The constant alpha of the translucent windows over the table: 200 of 255.
constexpr double kLayeredOpacity = 200.0 / 255.0;
// A screen position or length in twips as the whole pixels a window takes.
int WholePixels(double twips);

// What the table window does to windows and objects that other subsystems
// own. Each subsystem sets its entries when it creates them; an unset entry
// does nothing.
// A stretch of the window frame [pixels]: the part of the skin drawn there.
struct FramePiece {
  QRectF to, from;
  bool operator==(const FramePiece&) const = default;
};

// The window frame as PaintSkinFrame lays it out.
struct WindowFrame {
  QSize size;  // [pixels]; empty without a frame
  QImage skin;
  std::vector<FramePiece> pieces;
  bool operator==(const WindowFrame& o) const {
    return size == o.size && skin.cacheKey() == o.skin.cacheKey() && pieces == o.pieces;
  }
};

struct NeighbourHooks {
  std::function<void()> HideTalk;         // the chat history window
  std::function<void()> HideHuifu;        // the quick-phrase window
  std::function<void()> HideVosSet;       // the settings window
  std::function<void()> HideInformation;  // the player card, when it is visible
  // A speech-bubble window (caption "speakbox") is shown again: its fade
  // timer tmrFadeIn goes off.
  std::function<void(QWidget& speakBox)> StopSpeakBoxFade;
};

class MainFormWindow : public QWidget {
  Q_OBJECT

 public:
  // Builds the window in its design state (minimised, caption "qmvro", no
  // border) and makes itself the MainForm; nothing of the start-up runs.
  MainFormWindow();
  ~MainFormWindow() override;

  // --- The window -----------------------------------------------------------
  // Geometry in twips of the screen; the window shows at whole pixels. Left
  // and Top follow the window where the window system moves it (a drag by
  // the title strip, the window manager's own placing).
  double Left() const { return m_left; }
  double Top() const { return m_top; }
  double Width() const { return m_width; }
  double Height() const { return m_height; }
  void SetLeft(double twips);
  void SetTop(double twips);
  void SetWidth(double twips);
  void SetHeight(double twips);
  // The inner size; the window has no border, so its whole size [twips].
  double ScaleWidth() const { return m_width; }
  double ScaleHeight() const { return m_height; }

  QString Caption() const { return windowTitle(); }
  void SetCaption(const QString& caption) { setWindowTitle(caption); }
  // The window's own font size [pt]. Nothing is printed on the window
  // itself and its controls keep their fonts, so it is only recorded.
  double FontSize() const { return m_fontSize; }
  void SetFontSize(double points) { m_fontSize = points; }

  // The table's own notion of minimised: vbNormal or vbMinimized. Setting a
  // new state runs Form_Resize; Qt's window follows as far as it can.
  int WindowState() const { return m_windowState; }
  void SetWindowState(int state);
  // Shows the window in its current state (the first showing runs
  // Form_Resize, as the original's did); Hide hides it.
  void Show();
  void Hide();
  bool Visible() const { return m_shown; }

  // The frame painted by PaintSkinFrame (null in full-screen mode), made
  // when asked for. The window paints the pieces straight from the skin, so
  // that no picture of the whole window (3 MB at 1040 x 796) stays in memory
  // for a frame a few pixels wide.
  QImage FramePicture() const;
  const WindowFrame& Frame() const { return m_frame; }
  void SetFrame(WindowFrame frame);

  // With KeyPreview on, the window sees every key of its controls first.
  bool KeyPreview() const { return m_keyPreview; }
  void SetKeyPreview(bool on) { m_keyPreview = on; }

  // Events of the window itself; Form_MouseMove is connected by the chrome.
  std::function<void(int button, int shift, double x, double y)> MouseMove;
  std::function<void(int& keyCode, int shift)> KeyDown;
  std::function<void()> Unload;  // the window is closed from outside

  // --- Window chrome (positions in the window's pixels) --------------------
  platform::PictureBox& Skin;  // hidden source of the frame pieces
  // Hidden table pictures: Pic2 green reduced, Pic3 blue full, Pic4 blue
  // reduced, Pic5 green full, Pic6 16-bit full, Pic7 16-bit reduced.
  platform::PictureBox& Pic2;
  platform::PictureBox& Pic3;
  platform::PictureBox& Pic4;
  platform::PictureBox& Pic5;
  platform::PictureBox& Pic6;
  platform::PictureBox& Pic7;
  // The table surface; its children are placed in its pixels.
  platform::PictureBox& Pic1;
  platform::Image& ImgIcon;
  platform::Label& lcaption;
  platform::Label& LbMove;                           // drag strip over the title bar
  platform::ControlArray<platform::Image> ImgClose;  // 0 the button; 1 normal, 2 hover, 3 pressed pictures
  platform::ControlArray<platform::Image> ImgMin;

  // --- Table surface: seats and table ---------------------------------------
  platform::Image& Vesko;  // wild-card panel
  platform::Image& imgLocation;
  platform::Label& Location;
  platform::Image& imgword1;
  platform::Image& imgword2;
  platform::Image& Bird;  // under the advertisement box
  platform::Image& imgBeishu_o;
  platform::Label& lblBeishu;
  platform::Image& imgDifen;
  platform::Label& lblDifen_o;
  platform::Image& Imgwealth;
  platform::Label& lbwealth;
  platform::Image& imgFaPai;  // the deck
  platform::Image& imgDipaiTask;
  platform::Image& imgCardMove;
  platform::Label& Words;
  platform::Label& Number;  // seconds of the countdown clock
  platform::Image& Bank;
  platform::Label& Lbchat;
  platform::Image& ImgShuffle;
  platform::Label& LblShuffle;
  platform::Label& LbProp;
  platform::Image& P2PSocket1;
  AnimatedPicture& Time_Img;
  AnimatedPicture& UcDiZhu;
  AnimatedPicture& bombPlayer;
  platform::TextBox& lblShow;  // bottom-card task text
  platform::TextBox& Chat;
  WebBrowser& WebBrowser1;  // advertisement box
  WebBrowser& WebBrowser2;  // seat-change banner

  platform::ControlArray<platform::Label> lbfont;  // 0..2
  platform::ControlArray<platform::Image> Tou;
  platform::ControlArray<platform::Label> Nid;
  platform::ControlArray<platform::Label> Cash;
  platform::ControlArray<platform::Label> Level;
  platform::ControlArray<platform::Image> OK;
  platform::ControlArray<platform::Image> shanImage;  // 0..2
  platform::ControlArray<platform::Image> SmallcardImage0;
  platform::ControlArray<platform::Image> SmallcardImage1;
  platform::ControlArray<platform::Image> SmallcardImage2;
  platform::ControlArray<platform::Image> SmallcardImage3;
  platform::ControlArray<platform::Image> cardImage1;
  platform::ControlArray<platform::Image> cardImage2;
  platform::ControlArray<platform::Image> cardImage3;
  platform::ControlArray<platform::Image> cardImage0;
  platform::ControlArray<platform::Image> imgVkkuang;
  platform::ControlArray<platform::Image> imgVesko;
  platform::ControlArray<platform::Image> imgDipai;
  platform::ControlArray<platform::Image> Speak;  // 0..3
  platform::ControlArray<AnimatedPicture> Waring;
  platform::ControlArray<platform::Image> AnNiu;
  platform::ControlArray<platform::Image> Operation;
  platform::ControlArray<platform::Image> btnJiaofen;
  platform::ControlArray<platform::Image> sc_chat;  // 0, 1
  platform::ControlArray<platform::Image> ImgProp;
  platform::ControlArray<platform::ListBox> Sysmsg;  // 0, 1

  // The big-card pictures of relative seat [0-3] (cardImage0 .. cardImage3)
  // and its small ones (SmallcardImage0 .. SmallcardImage3); another seat
  // raises a run-time error.
  platform::ControlArray<platform::Image>& SeatCardImages(int seat);
  platform::ControlArray<platform::Image>& SeatSmallCardImages(int seat);

  // --- Timers (handlers set by the subsystems that own them; intervals in
  // timer_intervals.h) ---------------------------------------------------
  platform::Timer TimerBong;
  platform::Timer TimerKeepAlive;
  platform::Timer Timer1;
  platform::Timer TimerShuffle;
  platform::Timer Timerformer;
  platform::Timer trmMovePai;
  platform::Timer TimerChat;
  platform::Timer TimerProp;

  // The game connection; tests put a double in its place.
  std::unique_ptr<platform::Winsock> Winsock1;
  // The sound device and buffers; tests put a recording device in place.
  SoundObjects sound;
  NeighbourHooks neighbours;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void AdoptDesignElements();
  void ApplyDesign();
  void StackInDesignOrder();
  void ConnectOwnHandlers();
  void ApplyGeometry();
  void ApplyQtWindowState();
  bool WindowJustRemade() const;
  void OwnWindow(QObject* watched);
  void OwnWindowsAgain();

  double m_left = 0, m_top = 0, m_width = 0, m_height = 0;
  int m_windowState = vbMinimized;
  bool m_shown = false;
  bool m_shownOnce = false;
  bool m_applyingState = false;
  // When Qt made the native window anew [Host ms]: the window system's
  // state reports within kWindowRemadeSettleMs of it are answered with the
  // table's state.
  bool m_windowRemade = false;
  // The native window was destroyed since the table was last shown: the
  // windows it owned name a window that no longer exists.
  bool m_ownerGone = false;
  uint32_t m_windowRemadeAt = 0;
  static constexpr uint32_t kWindowRemadeSettleMs = 2000;
  bool m_keyPreview = false;
  double m_fontSize = 9;
  WindowFrame m_frame;

  void DrawFrame(QPainter& painter) const;
};

// The table window of this process; null before it is built.
extern MainFormWindow* MainForm;

}  // namespace table_window
