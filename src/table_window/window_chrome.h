#pragma once
// The table window's own frame and title bar, painted from the hidden Skin
// picture when the window does not fill the screen, with its close and
// minimise buttons and the drag strip; and what happens when the window is
// minimised and shown again. Positions here are twips of the window.

namespace table_window {

// Paints the frame pieces of Skin onto the window and places the icon, the
// close and minimise buttons, the drag strip and the caption.
void PaintSkinFrame();

// The window was minimised or shown again (every state change).
void Form_Resize();

// Mouse over the window's own surface (the painted frame).
void Form_MouseMove(int button, int shift, double x, double y);

// Close and minimise buttons; only element 0 acts.
void ImgClose_MouseMove(int index, int button, int shift, double x, double y);
void ImgClose_MouseDown(int index, int button, int shift, double x, double y);
void ImgClose_MouseUp(int index, int button, int shift, double x, double y);
void ImgClose_Click(int index);
void ImgMin_MouseMove(int index, int button, int shift, double x, double y);
void ImgMin_MouseDown(int index, int button, int shift, double x, double y);
void ImgMin_MouseUp(int index, int button, int shift, double x, double y);
void ImgMin_Click(int index);

// The drag strip over the title bar.
void LbMove_MouseMove(int button, int shift, double x, double y);
void LbMove_MouseDown(int button, int shift, double x, double y);

}  // namespace table_window
