/*
 * Registers Qt font substitutions so each listed font name, in Chinese or Western spelling,
 * renders with one installed font.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void InstallFontSubstitutions() {
  const QString target = QStringLiteral("WenQuanYi Micro Hei");
  for (const char* name :
       {"宋体", "隶书", "华文新魏", "黑体", "楷体_GB2312", "新宋体", "SimSun", "MS Sans Serif"})
    QFont::insertSubstitution(QString::fromUtf8(name), target);
}

}  // namespace platform
