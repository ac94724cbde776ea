#pragma once

#include <QString>

namespace kavo::SettingsCodec {

// Settings are never stored in plain text: every character's Windows-1252
// code is shifted up by 85 on the way in and down by 85 on the way out.
// A character that would leave the code range 0..255 is dropped, and one
// that Windows-1252 cannot represent counts as "?".
QString encode(const QString &text);
QString decode(const QString &text);

// The Windows-1252 code of a character, 63 ("?") when it has none, and the
// character of a code 0..255.
int windows1252Code(QChar character);
QChar windows1252Char(int code);

}  // namespace kavo::SettingsCodec
