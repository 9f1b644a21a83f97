#pragma once
// The windows name Chinese fonts of another system ("宋体", "隶书",
// "华文新魏"); they map to the installed WenQuanYi Micro Hei.
namespace platform {
void InstallFontSubstitutions();
}
