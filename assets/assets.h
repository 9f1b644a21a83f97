#pragma once
// The product's pictures, compiled into the program as Qt resources:
//   :/gif/NNN.gif      numbered pictures (plain decimal, no padding: ":/gif/198.gif")
//   :/design/NAME.gif  pictures of a window's design (":/design/Skin.gif",
//                      ":/design/frmExit.Pic1.gif"; an element of a control array
//                      as NAME_INDEX, ":/design/ImgClose_2.gif")
// The sounds lie under the common folder and the default chat.ini and
// dialect.ini in the program folder; assets/inventory lists them all.

// Registers the compiled-in pictures. Safe to call more than once; call it
// before the first picture is loaded (programs linking the static library
// would otherwise depend on the linker keeping the resource object).
void InitAssets();
