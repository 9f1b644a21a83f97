/*
 * Deletes each filter entry from a copy of the chat text, in list order.
 */
#include "chat/word_filter.h"

namespace chat {

QString FilterChat(const QString& text) {
  QString out = text;
  for (const QString& word : FilterWords()) out.remove(word, Qt::CaseSensitive);
  return out;
}

}  // namespace chat
