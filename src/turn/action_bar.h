#pragma once
// The action bar AnNiu 0..8 under the table: send, chat history, ready,
// settings, hide, score board, per-hand list, rules page, exit.
#include <QString>
#include <cstdint>

namespace turn {

// The rules page's path on the operator's site.
inline const QString kRulesPagePath = QStringLiteral("/gameinfo/qmvro/index.php");

// A click on action-bar button index [0-8] (8 also from the frame's close
// button). No login gate: every button acts at any time.
void AnNiu_Click(int16_t index);

}  // namespace turn
