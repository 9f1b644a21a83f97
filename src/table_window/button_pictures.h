#pragma once
// The picture buttons of the table: a normal picture, a hover picture while
// the pointer is over the button and, for some, a pressed picture. Each
// button has a hover flag, so a picture is loaded only when the state
// changes; the normal pictures come back when the pointer moves over the
// surface behind the buttons.
#include <cstdint>

namespace table_window {

// Picture numbers of the action bar, play controls and bid buttons by the
// tables built for the display scale. The ready button (AnNiu 2) shows its
// start pictures before the first hand, else its continue pictures.
int16_t AnNiuNormalGif(int index);
int16_t AnNiuHoverGif(int index);
int16_t AnNiuDownGif(int index);
int16_t OperationNormalGif(int index);
int16_t OperationHoverGif(int index);
int16_t JiaofenNormalGif(int index);
int16_t JiaofenHoverGif(int index);

void AnNiu_MouseMove(int index, int button, int shift, double x, double y);
void AnNiu_MouseDown(int index, int button, int shift, double x, double y);
void AnNiu_MouseUp(int index, int button, int shift, double x, double y);
void Operation_MouseMove(int index, int button, int shift, double x, double y);
void btnJiaofen_MouseMove(int index, int button, int shift, double x, double y);
void imgword1_MouseMove(int button, int shift, double x, double y);
void imgword1_MouseDown(int button, int shift, double x, double y);
void imgword1_MouseUp(int button, int shift, double x, double y);
void imgword2_MouseMove(int button, int shift, double x, double y);
void imgword2_MouseDown(int button, int shift, double x, double y);
void imgword2_MouseUp(int button, int shift, double x, double y);
void Bank_MouseMove(int button, int shift, double x, double y);

// The leave-hover resets: over the table surface, and over the frame behind
// the room caption and the phrase buttons.
void Pic1_MouseMove(int button, int shift, double x, double y);
void imgLocation_MouseMove(int button, int shift, double x, double y);

}  // namespace table_window
