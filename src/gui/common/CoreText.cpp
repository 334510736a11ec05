// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/common/CoreText.h"

QString CoreText(std::string_view english)
{
    return QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()));
}
