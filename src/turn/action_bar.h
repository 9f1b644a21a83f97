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

// Opens the rules page, kRulesPagePath under the operator's site, in the
// desktop's browser. site must be an http or https address with a host
// (trailing "/" dropped), without query or fragment; otherwise nothing opens
// and the log says why. The rules button gives it services::operatorSite.
void OpenRulesPage(const QString& site);

}  // namespace turn
