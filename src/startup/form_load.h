#pragma once
#include <QString>
// The start-up road of the table client and its clean-up.

namespace startup {

// Creates the windows of the run (the table window first) without running
// any start-up step, and connects the handlers this subsystem owns.
void CreateWindows();
// Connects the pump, the keep-alive, the socket events, the unload and the
// table window's neighbours to their handlers. Tests that replace Winsock1
// call it again afterwards.
void InstallHandlers();

// The table window's load: sizes it for the screen, sets the shared state
// up, lays the table out, reads the lobby's command line, opens the game
// connection, restores the lobby window, shows the table (minimised) and
// installs the window procedure for the lobby's messages. Ends the program
// itself on a second running copy, an empty command line, a missing lobby
// window and any run-time error.
void Form_Load();
// The table window is closed from outside: stops sound, closes every window
// and ends the program.
void Form_Unload();

// Whether a directory search for path finds exactly fileName (path may hold
// wildcards, as a search pattern does).
bool Is_File_Exist(const QString& path, const QString& fileName);

// The socket's events.
void Winsock1_DataArrival(int bytesTotal);
void Winsock1_Close();
// A socket failure: during a SOCKS5 handshake, its failure.
void Winsock1_Error(int number, const QString& description);

}  // namespace startup
