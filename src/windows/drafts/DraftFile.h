// The bytes of a drafts file. Written as UTF-8 with a byte-order mark, so
// that spreadsheets in Japan take it for UTF-8; read as UTF-8 with or
// without the mark, or as Shift_JIS (CP932), as a spreadsheet saves it.
#pragma once

#include <QByteArray>
#include <QString>

namespace tavik {

class DraftFile
{
public:
    struct Decoded
    {
        QString text;
        // The line (from 1) whose bytes are no text in any of the codings;
        // 0 when the text was decoded.
        int errorLine = 0;
    };

    static QByteArray Encode(const QString &text);
    static Decoded Decode(const QByteArray &bytes);
};

} // namespace tavik
