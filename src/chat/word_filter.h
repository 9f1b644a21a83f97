#pragma once
// The chat word filter: chat lines lose every entry of a fixed list.
#include <QString>
#include <array>

namespace chat {

constexpr size_t kFilterWordCount = 15;

// The list, in the order it is applied (word_list.cpp).
const std::array<QString, kFilterWordCount>& FilterWords();

// text with every occurrence of each entry deleted, entry by entry in list
// order, compared exactly (case-sensitive). Text that a deletion joins into an
// entry already applied stays.
QString FilterChat(const QString& text);

}  // namespace chat
