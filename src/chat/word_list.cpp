// The chat word filter's list: 15 entries, applied in this order. Four
// persons' names, one organisation's name, eight words in Chinese characters
// and two in lower-case Latin letters. The entries shipped here are neutral
// placeholders; the operator puts the real words in their places (see the
// README). Keep the order: a longer phrase that begins with a shorter entry
// stands before it, or the shorter one would cut it first.
#include "chat/word_filter.h"

namespace chat {

const std::array<QString, kFilterWordCount>& FilterWords() {
  static const std::array<QString, kFilterWordCount> words = {
      QStringLiteral("人名甲"), QStringLiteral("人名乙"),  QStringLiteral("人名丙"),
      QStringLiteral("人名丁"), QStringLiteral("某组织"),  QStringLiteral("脏话连篇"),
      QStringLiteral("脏话"),   QStringLiteral("粗口甲"),  QStringLiteral("粗口乙"),
      QStringLiteral("粗口丙"), QStringLiteral("粗口丁"),  QStringLiteral("骂人话"),
      QStringLiteral("下流话"), QStringLiteral("badword"), QStringLiteral("rudeword"),
  };
  return words;
}

}  // namespace chat
