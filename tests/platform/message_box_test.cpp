/*
 * Checks that MakeMessageBox gives each VB-style button set its Chinese button labels and opens as
 * a separate window owned by the widget passed in, and that MessageBoxAnswer maps Qt's standard
 * buttons to the matching vb answer constants.
 */
#include "platform/message_box.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "platform/host.h"

using namespace platform;

TEST(MessageBox, ButtonsSpeakTheTablesLanguage) {
  const struct {
    int style;
    QStringList want;
  } cases[] = {
      {vbOKOnly, {"确定"}},
      {vbOKCancel | vbQuestion, {"确定", "取消"}},
      {vbYesNo | vbExclamation, {"是", "否"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.style);
    const auto box = MakeMessageBox(QStringLiteral("问"), c.style, QStringLiteral("警告"), nullptr);
    QStringList have;
    for (QAbstractButton* button : box->buttons()) have << button->text();
    // Both lists are sorted before they are compared, so the test holds whatever order the box
    // lays out its buttons in.
    have.sort();
    QStringList want = c.want;
    want.sort();
    EXPECT_EQ(have, want);
  }
}

TEST(MessageBox, OpensAsAWindowOwnedByTheTable) {
  QWidget table;
  const auto box =
      MakeMessageBox(QStringLiteral("鹤汀纸牌社已经运行！"), vbOKOnly, QStringLiteral("警告"), &table);
  EXPECT_EQ(box->parentWidget(), &table);
  EXPECT_TRUE(box->isWindow());
  EXPECT_EQ(box->windowTitle(), QStringLiteral("警告"));
}

TEST(MessageBox, AnswersKeepTheirOriginalValues) {
  EXPECT_EQ(MessageBoxAnswer(QMessageBox::Ok), vbOK);
  EXPECT_EQ(MessageBoxAnswer(QMessageBox::Cancel), vbCancel);
  EXPECT_EQ(MessageBoxAnswer(QMessageBox::Yes), vbYes);
  EXPECT_EQ(MessageBoxAnswer(QMessageBox::No), vbNo);
}
